/*
 * Checks how the ranking list places, reuses and animates its rows, on a small scene built by
 * hand. The fixture wires a list to a hidden template row, a content rectangle and a holder for
 * the own row. Rows builds the data and sets the own row, and Show hands both to the list's
 * Refresh, so the data has to be built first. The tests then read offsets, row objects and texts,
 * stepping frames where the refresh is animated.
 */
#include "../../support/EngineTest.h"

#include "app/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/rank/RankingTable.h"
#include "ui/rank/UIExamResultCunJi.h"
#include "ui/rank/UIExamResultOne.h"

#include <set>

namespace {

class RankingListTest : public testsupport::EngineTest {
protected:
    RankingListTest()
    {
        // Row copies keep their view only when its type is known.
        app::RegisterGameTypes();
        engine::GameObject& root = scene().createObject("List");
        list = &root.addComponent<UIExamResultCunJi>();
        engine::GameObject& row = scene().createObject("childOne", &root);
        UIExamResultOne& view = row.addComponent<UIExamResultOne>();
        view.scoreText = &scene().createObject("scoreText", &row).addComponent<engine::Text>();
        view.rankText = &scene().createObject("rankText", &row).addComponent<engine::Text>();
        // The template itself stays hidden; the list shows copies of it.
        row.setActive(false);
        list->childOne = &row;
        content = &scene().createObject("content", &root).addComponent<engine::RectTransform>();
        list->content = content;
        list->selfParent = &scene().createObject("selfParent", &root);
    }

    // count rivals scored 10, 20, ...; the own row inserted with selfScore (none when negative).
    std::vector<ExamResultChildOne> Rows(int count, int selfScore)
    {
        std::vector<ExamResultChildOne> rows;
        for (int i = 0; i < count; ++i) rows.push_back({(i + 1) * 10, "school" + std::to_string(i), "2", false, 0});
        // A negative score leaves the member as it was, so a test that wants no own row after an
        // earlier one has to reset it itself.
        if (selfScore >= 0) own = RankingTable::InsertSelf(rows, selfScore, "me");
        return rows;
    }
    void Show(std::vector<ExamResultChildOne> rows, bool animated, std::function<void()> cb = nullptr)
    {
        // The own row is read here, inside the body. In Show(Rows(...)) the argument is finished
        // by then, so the value belongs to the rows passed.
        list->Refresh(6, std::move(rows), own, 500.f, {}, animated, animated, 0.f, std::move(cb));
    }
    std::string ScoreShown(std::size_t index)
    {
        // The index follows arrData, which runs from the lowest score to the highest.
        return list->GetChildOne(index)->getComponent<UIExamResultOne>()->scoreText->text();
    }

    UIExamResultCunJi* list = nullptr;
    engine::RectTransform* content = nullptr;
    std::optional<ExamResultChildOne> own;
};

}  // namespace

TEST_F(RankingListTest, ScrollsSoTheOwnRowSitsOnTheThirdPlace)
{
    // With 9 rivals and an own score of 35, three rivals are below, so a = 3 and count = 10: 5 -
    // 60 x (3 - 2) = -55. With 999, a = 9 is cut to 7, giving 5 - 60 x 5 = -295, the same as for
    // 85 where a = 8.
    struct Case {
        int rivals;
        int selfScore;  // -1: no own row
        float start;
    };
    // pading 5, space 60: index a >= 3 scrolls by 60 x (min(a, count - 3) - 2).
    for (const Case c : {Case{9, -1, 5.f}, Case{9, 0, 5.f}, Case{9, 25, 5.f}, Case{9, 35, -55.f}, Case{9, 55, -175.f},
                         Case{9, 999, -295.f}, Case{9, 85, -295.f}, Case{0, 5, 5.f}, Case{2, 999, 5.f}}) {
        SCOPED_TRACE(std::to_string(c.rivals) + " rivals, own " + std::to_string(c.selfScore));
        own.reset();
        const auto rows = Rows(c.rivals, c.selfScore);
        Show(rows, false);
        EXPECT_FLOAT_EQ(list->StartOffset(), c.start);
        const int count = static_cast<int>(rows.size());
        for (int k = 0; k < count; ++k) {
            const auto at = static_cast<std::size_t>(k);
            // Ranks run against the index: of ten rows the first has rank 9 and the last, the
            // best, rank 0.
            EXPECT_EQ(list->arrData[at].rank, count - 1 - k);
            EXPECT_FLOAT_EQ(list->GetChildOne(at)->transform().localPosition().y, c.start + static_cast<float>(k * 60));
        }
        // The height follows the scroll: ten rows need 605, so a start of 5 gives 610 and a start
        // of -295 gives 310.
        EXPECT_FLOAT_EQ(content->sizeDelta().y, c.start + static_cast<float>(count * 60 + 5));
    }
}

TEST_F(RankingListTest, RivalsOfTheSameNameKeepRowsOfTheirOwn)
{
    std::vector<ExamResultChildOne> rows{{10, "twin", "2", false, 0}, {20, "twin", "3", false, 0}, {30, "other", "4", false, 0}};
    // The score 15 puts the own row at index 1, between 10 and 20, under a name two rivals carry
    // as well. Rows looked up by name alone would collapse into fewer than four objects.
    own = RankingTable::InsertSelf(rows, 15, "twin");
    Show(rows, false);
    std::set<engine::GameObject*> objects;
    for (std::size_t i = 0; i < list->arrData.size(); ++i) objects.insert(list->GetChildOne(i));
    EXPECT_EQ(objects.size(), 4u);
    EXPECT_EQ(ScoreShown(0), "10");
    EXPECT_EQ(ScoreShown(2), "20");
    EXPECT_EQ(list->GetChildOne(1)->parent(), list->selfParent.get()) << "the own row lives under its holder";

    // The parameter is taken by value, so the list refreshes from a copy and not from the vector
    // it is replacing.
    Show(list->arrData, false);
    std::set<engine::GameObject*> again;
    for (std::size_t i = 0; i < list->arrData.size(); ++i) again.insert(list->GetChildOne(i));
    EXPECT_EQ(again, objects) << "a refresh moves the same rows";
}

TEST_F(RankingListTest, CallbackRunsOncePerRefreshAndOnlyWithAnOwnRow)
{
    int calls = 0;
    Show(Rows(5, 25), false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    own.reset();
    Show(Rows(5, -1), false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    // Puts the own row at the bottom first, so the animated refresh to 999 has a move to make. No
    // callback is passed, so the count stays at 1.
    Show(Rows(5, 5), false);
    Show(Rows(5, 999), true, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "animated: only after the scale-back";
    frames(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(RankingListTest, AnimatedRivalsShowTheirNewScoreOnArrival)
{
    Show(Rows(6, 5), false);
    std::vector<ExamResultChildOne> rows = list->arrData;
    // Only the rivals gain a point, so the order stays the same and index 1, above the own row
    // with 5, is the same rival before and after: 10 becomes 11.
    for (auto& row : rows)
        if (!row.isSelf) row.score += 1;
    Show(rows, true);
    EXPECT_EQ(ScoreShown(1), "10") << "a rival still shows its old score while it moves";
    frames(45);
    EXPECT_EQ(ScoreShown(1), "11");
}
