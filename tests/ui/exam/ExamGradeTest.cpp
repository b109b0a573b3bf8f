/*
 * Checks the exam's arithmetic as plain functions, with no game running. Compute turns pass
 * fractions and head counts into passes, score, money and graduates, and GraduationCount is then
 * tried alone on ready-made passes. SchoolClass is tested on rival rows parsed from text, first
 * joined into ranges and then asked for the class, title or rank of a score. The expected figures
 * are worked out by hand, so a change to a formula or to the shared parameter row means working
 * them out again.
 */
#include "data/AdsParameter.h"
#include "data/DRExamResult.h"
#include "ui/exam/SchoolClass.h"
#include "ui/exam/UIExamResult.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The money weighs the passes of the first three subjects by 2, 3 and 3: the tie case below gives
// (2*8 + 3*12 + 3*12) / 20 * 20 = 88.
GF::AdsParameter ExamParameters()
{
    GF::AdsParameter p;
    p.Id = 9;
    p.Parameter1 = 2.f;
    p.Parameter2 = 3.f;
    p.Parameter3 = 3.f;
    p.Parameter4 = 2.f;
    p.Parameter6 = 3.f;
    return p;
}

// One row of the table: the inputs down to totalGain, then the results expected from them. The
// name is printed with a failure, since the rows share one test body.
struct GradeCase {
    const char* name;
    std::array<float, 4> fractions;
    int students;
    // Already contained in students: the tie row passes 0.4 of 20, not of 25.
    int temporaries;
    int capacity;
    int totalGain;
    std::array<int, 4> passes;
    int score;
    int gain;
    int graduate;
};

class ExamGrade : public ::testing::TestWithParam<GradeCase> {};

TEST_P(ExamGrade, PassesScoreMoneyAndGraduation)
{
    const GradeCase c = GetParam();
    const GF::AdsParameter parameters = ExamParameters();
    // A pass is worth 8, 12, 12 or 8 points by subject and the old score is 100, so 15 passes of
    // the first subject give 100 + 15 * 8 = 220.
    const UIExamResult::Grade grade =
        UIExamResult::Compute(c.fractions, c.students, c.temporaries, c.capacity, c.totalGain, {8, 12, 12, 8}, 100,
                              &parameters);
    EXPECT_EQ(grade.PassCount, c.passes) << c.name;
    EXPECT_EQ(grade.Score, c.score) << c.name;
    EXPECT_EQ(grade.Gain, c.gain) << c.name;
    EXPECT_EQ(grade.GraduateCount, c.graduate) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExamGrade,
    ::testing::Values(
        // p = 80 with 30 students: 15 pass; money 2*15 / 30 * 100.
        GradeCase{"half", {0.5f, 0.f, 0.f, 0.f}, 30, 0, 30, 100, {15, 0, 0, 0}, 100 + 120, 100, 15},
        // Buffs past 1 are capped: everyone passes.
        GradeCase{"capped", {1.4f, 0.f, 0.f, 0.f}, 30, 0, 30, 10, {30, 0, 0, 0}, 100 + 240, 20, 30},
        // 0.33 of 10 is 3 passes; money 2*3/4*100.
        GradeCase{"truncated", {0.33f, 0.f, 0.f, 0.f}, 10, 0, 4, 100, {3, 0, 0, 0}, 124, 150, 3},
        // Equal counts: the earlier subject decides (0.6 of 5 temporaries is 3).
        GradeCase{"tie", {0.4f, 0.6f, 0.6f, 0.f}, 20, 5, 20, 20, {8, 12, 12, 0}, 100 + 64 + 144 + 144, 88, 9},
        // No capacity: the exam pays nothing rather than a NaN.
        GradeCase{"no capacity", {0.5f, 0.5f, 0.f, 0.f}, 10, 0, 0, 100, {5, 5, 0, 0}, 100 + 40 + 60, 0, 5},
        // Only temporary students deciding: never a negative count.
        GradeCase{"temporaries", {1.f, 0.f, 0.f, 0.f}, 3, 3, 10, 10, {3, 0, 0, 0}, 124, 6, 0}));

TEST(ExamGradeMoney, AMissingParameterRowPaysNothing)
{
    // Half of 10 students is 5 passes, and 5 * 8 = 40 points on an old score of 0.
    const UIExamResult::Grade grade =
        UIExamResult::Compute({0.5f, 0.f, 0.f, 0.f}, 10, 0, 10, 100, {8, 12, 12, 8}, 0, nullptr);
    EXPECT_EQ(grade.Gain, 0);
    EXPECT_EQ(grade.Score, 40) << "the score does not need the money's parameters";
}

TEST(ExamGradeMoney, TruncatesTheMoneyTowardZero)
{
    // 2 * 15 / 20 * 99.93 = 149.9 before truncation.
    GF::AdsParameter parameters = ExamParameters();
    const UIExamResult::Grade grade =
        UIExamResult::Compute({0.5f, 0.f, 0.f, 0.f}, 30, 0, 20, 0, {8, 12, 12, 8}, 0, &parameters);
    EXPECT_EQ(grade.Gain, 0);
    parameters.Parameter1 = 1.9986666f;  // 1.9986666 * 15 / 20 * 100 = 149.9
    // Rounding to the nearest would give 150, so 149 shows that the fraction is cut off.
    EXPECT_EQ(UIExamResult::Compute({0.5f, 0.f, 0.f, 0.f}, 30, 0, 20, 100, {8, 12, 12, 8}, 0, &parameters).Gain, 149);
}

// Graduation: the subject with the most passes (the first of equal counts) less its share of the
// temporary students, who leave in any case.
TEST(ExamGraduation, TheDecidingSubjectLessItsShareOfTemporaryStudents)
{
    struct Case {
        const char* name;
        std::array<float, 4> passPro;
        std::array<int, 4> passCount;
        int temporaries;
        int graduate;
    };
    // The third row tells the fractions apart: subject two decides with 10 passes, and its own 0.5
    // of 4 temporaries takes 2 and leaves 8, while the best fraction, 0.9, would take 3 and leave
    // 7. In the fourth row 0.5 of 3 is cut to 1, so 7 becomes 6.
    const Case cases[] = {
        {"a later subject decides", {0.2f, 0.3f, 0.9f, 0.f}, {2, 3, 9, 0}, 0, 9},
        {"the first of equal counts", {0.6f, 0.9f, 0.6f, 0.f}, {12, 12, 12, 0}, 5, 9},
        {"its own fraction, not the best one", {0.9f, 0.5f, 0.f, 0.f}, {4, 10, 0, 0}, 4, 8},
        {"truncated share", {0.5f, 0.f, 0.f, 0.f}, {7, 0, 0, 0}, 3, 6},
        {"nobody passed", {0.f, 0.f, 0.f, 0.f}, {0, 0, 0, 0}, 6, 0},
        {"more temporaries than passes", {1.f, 0.f, 0.f, 0.f}, {2, 0, 0, 0}, 9, 0},
        {"a negative temporary count is none", {0.5f, 0.f, 0.f, 0.f}, {5, 0, 0, 0}, -4, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIExamResult::GraduationCount(c.passPro, c.passCount, c.temporaries), c.graduate) << c.name;
}

// The rival rows as the table ships them (a boundary score shared by neighbouring classes).
class SchoolClassTest : public ::testing::Test {
protected:
    SchoolClassTest()
    {
        // Columns are id, score and class. The two rows of a class are its lower and upper bound,
        // so class 5 runs from 600 to 2500 and twelve rows make six ranges.
        const int table[][3] = {{1, 100, 6}, {2, 600, 6}, {3, 600, 5}, {4, 2500, 5}, {5, 2500, 4}, {6, 7000, 4},
                                {7, 7000, 3}, {8, 16000, 3}, {9, 16000, 2}, {10, 32000, 2}, {11, 32000, 1},
                                {12, 60000, 1}};
        for (const auto& r : table) {
            auto row = std::make_unique<GF::DRExamResult>();
            const std::string line = "\t" + std::to_string(r[0]) + "\t2\t75000" + std::to_string(r[0]) + "\t" +
                                     std::to_string(r[1]) + "\t" + std::to_string(r[2]);
            // An expectation rather than an assertion, because the fatal macros return from the
            // function and cannot be used in a constructor.
            EXPECT_TRUE(row->ParseDataRow(line, nullptr));
            // The plain pointer is taken before the move empties row; the object itself stays at
            // the same address.
            rows.push_back(row.get());
            owned.push_back(std::move(row));
        }
    }
    // Keeps the parsed rows alive for as long as the plain pointers in rows refer to them.
    std::vector<std::unique_ptr<GF::DRExamResult>> owned;
    std::vector<const GF::DRExamResult*> rows;
};

TEST_F(SchoolClassTest, TheClassOfACumulativeScore)
{
    const auto ranges = SchoolClass::Ranges(rows);
    ASSERT_EQ(ranges.size(), 6u);
    const std::pair<int, int> cases[] = {
        {0, 6},       // first exam: below every class
        {99, 6},      // inside no range and not above all
        {300, 6},
        {600, 5},     // a shared boundary: the later class wins
        {2000, 5},
        {16000, 2},
        {59999, 1},
        {60000, 1},   // at the top of every class
        {250000, 1},  // straight into class 1
    };
    for (const auto& [score, type] : cases) EXPECT_EQ(SchoolClass::OfScore(ranges, score), type) << score;
    EXPECT_EQ(SchoolClass::OfScore({}, 500), 6) << "no table, no promotion";
}

TEST_F(SchoolClassTest, AStoredClassOutsideOneToSixIsTheLowestAndHasNoTitle)
{
    // Values below the span also become 6, not the nearer 1, so a damaged entry cannot make a
    // school the best.
    for (const int bad : {0, -1, 7, 99}) {
        EXPECT_EQ(SchoolClass::Clamp(bad), 6) << bad;
        EXPECT_EQ(SchoolClass::TitleId(bad), "") << bad;
    }
    EXPECT_EQ(SchoolClass::TitleId(1), "310010");
    EXPECT_EQ(SchoolClass::TitleId(6), "310005");
}

TEST_F(SchoolClassTest, TheNoChangeRankIsTheLastRowBelowTheScore)
{
    // No row lies below 50, and the row count, 12, stands for that. For 601 the last row below is
    // the second one with 600, at index 2.
    EXPECT_EQ(SchoolClass::RankOf(rows, 50), static_cast<int>(rows.size()));
    EXPECT_EQ(SchoolClass::RankOf(rows, 601), 2);
    EXPECT_EQ(SchoolClass::RankOf(rows, 700), SchoolClass::RankOf(rows, 2400)) << "same interval, no change";
}

}  // namespace
