/*
 * Checks the ranking rules on plain data, with no engine or scene. A table is built from entries
 * of class, score, name and head, and gives the rivals and the score range of each class.
 * InsertSelf then sorts a list of rivals, puts the own row in and returns it with its rank. Rows
 * run from low to high while ranks count down to 0 for the best.
 */
#include "ui/rank/RankingTable.h"
#include "ui/rank/UIExamResultCunJi.h"

#include <gtest/gtest.h>

namespace {

// Two neighbouring classes share their boundary score, as the shipped table does.
RankingTable Shipped()
{
    // Class 6 spans 100 to 600, class 5 600 to 2500 and class 1 32000 to 60000. Classes 4 to 2
    // have no rivals, which leaves a gap from 2501 to 31999.
    return RankingTable({{6, 100, "a", "2"}, {6, 600, "b", "3"}, {5, 600, "c", "4"}, {5, 2500, "d", "5"},
                         {1, 32000, "e", "6"}, {1, 60000, "f", "7"}});
}

std::vector<int> Scores(const std::vector<ExamResultChildOne>& rows)
{
    std::vector<int> scores;
    for (const auto& row : rows) scores.push_back(row.score);
    return scores;
}

}  // namespace

TEST(RankingTableTest, GroupsRowsByClassInTableOrderAndWidensEachRange)
{
    // The two class 6 entries are split by one of class 5, so grouping cannot rely on neighbours.
    // Their order, 300 before 100, shows that Rows does not sort, and the second entry widens the
    // range downwards.
    const RankingTable table({{6, 300, "x", "2"}, {5, 900, "y", "3"}, {6, 100, "z", "4"}});
    EXPECT_EQ(Scores(table.Rows(6)), (std::vector<int>{300, 100}));
    EXPECT_EQ(table.Rows(6)[1].name, "z");
    EXPECT_EQ(table.Rows(6)[1].head, "4");
    EXPECT_FALSE(table.Rows(6)[0].isSelf);
    EXPECT_EQ(table.Ranges().at(6).min, 100);
    EXPECT_EQ(table.Ranges().at(6).max, 300);
    EXPECT_EQ(table.Ranges().at(5).min, 900);
    EXPECT_TRUE(table.Rows(3).empty()) << "a class without rivals has an empty list";
}

TEST(RankingTableTest, ClassOfACumulativeScore)
{
    const RankingTable table = Shipped();
    struct Case {
        int score;
        int type;
    };
    // A score on the shared boundary goes to the better class, so 599 gives 6 and 600 gives 5. A
    // score below all ranges stays in class 6, and one above all of them gives class 1.
    for (const Case c : {Case{0, 6}, Case{100, 6}, Case{599, 6}, Case{600, 5}, Case{2500, 5},
                         Case{2501, 6},  // inside no range and not above all: stays 6
                         Case{32000, 1}, Case{60000, 1}, Case{999999, 1}}) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(table.ClassOf(c.score), c.type);
    }
    EXPECT_EQ(RankingTable({}).ClassOf(500), 6) << "no rivals: no promotion";
}

TEST(RankingTableTest, OwnRowSortsAscendingAndStandsAboveEqualScores)
{
    struct Case {
        std::vector<int> rivals;
        int score;
        std::size_t index;
        int rank;
    };
    // An own 200 among 100, 200, 200, 300 goes to index 3, above both equals. Of five rows that is
    // rank 5 - 1 - 3 = 1. Without rivals the own row is alone at index 0 with rank 0.
    for (const Case& c : {Case{{100, 200, 200, 300}, 200, 3, 1}, Case{{100, 200, 300}, 0, 0, 3},
                          Case{{100, 200, 300}, 999, 3, 0}, Case{{}, 50, 0, 0}, Case{{400}, 400, 1, 0}}) {
        SCOPED_TRACE(c.score);
        std::vector<ExamResultChildOne> rows;
        for (int s : c.rivals) rows.push_back({s, "r" + std::to_string(s), "2", false, 0});
        const ExamResultChildOne self = RankingTable::InsertSelf(rows, c.score, "me");
        ASSERT_EQ(rows.size(), c.rivals.size() + 1);
        EXPECT_TRUE(rows[c.index].isSelf);
        EXPECT_EQ(self.rank, c.rank);
        EXPECT_EQ(self.head, "1");
        EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.score < b.score; }));
    }
}

TEST(RankingTableTest, InsertingAgainReplacesTheOwnRow)
{
    std::vector<ExamResultChildOne> rows{{100, "a", "2", false, 0}, {500, "b", "3", false, 0}};
    RankingTable::InsertSelf(rows, 50, "me");
    // The row inserted with 50 has to go first: three rows remain, not four, and the own row moves
    // from the bottom to the top.
    const ExamResultChildOne self = RankingTable::InsertSelf(rows, 700, "me");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Scores(rows), (std::vector<int>{100, 500, 700}));
    EXPECT_EQ(self.rank, 0);
}

TEST(RankingTableTest, ClassTitlesAndBounds)
{
    struct Case {
        int type;
        const char* title;
        const char* listTitle;
        const char* listSubtitle;
        int clamped;
    };
    // The text ids rise by one as the class number falls by one: the title of class 6 is 310005
    // and that of class 3 is 310008. Outside 1 to 6 the ids are empty, while ClampClass gives the
    // nearest bound, 1 for 0 and 6 for 7.
    for (const Case c : {Case{1, "310010", "310017", "310037", 1}, Case{3, "310008", "310015", "310035", 3},
                         Case{6, "310005", "310012", "310032", 6}, Case{0, "", "", "", 1}, Case{7, "", "", "", 6},
                         Case{-2, "", "", "", 1}, Case{99, "", "", "", 6}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(RankingTable::TitleId(c.type), c.title);
        EXPECT_EQ(UIExamResultCunJi::TitleTextIds(c.type).first, c.listTitle);
        EXPECT_EQ(UIExamResultCunJi::TitleTextIds(c.type).second, c.listSubtitle);
        EXPECT_EQ(RankingTable::ClampClass(c.type), c.clamped);
    }
}

// Rivals of equal scores keep their table order and the own row goes above them.
TEST(RankingTableTest, EqualScoresKeepTableOrderAndTakeDistinctRanks)
{
    // Two pairs of equal scores stand out of order, so an unstable sort could swap "first" with
    // "second" or "late" with "early".
    const RankingTable table({{4, 300, "late", "2"}, {4, 200, "first", "3"}, {4, 300, "early", "4"},
                              {4, 200, "second", "5"}, {4, 100, "low", "6"}});
    std::vector<ExamResultChildOne> rows = table.Rows(4);
    RankingTable::InsertSelf(rows, 200, "me");
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"low", "first", "second", "me", "late", "early"}));
    // Index 3 of six rows: 6 - 1 - 3 = 2, with the two rivals of 300 above.
    EXPECT_EQ(rows[3].rank, 2);
}
