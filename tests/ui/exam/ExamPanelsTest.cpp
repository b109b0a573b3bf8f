/*
 * Plays the exam on a running game as a player would: the main screen's button opens the dispatch
 * panel, go starts the exam, and the button or the end of the exam leads to the results. Start and
 * Go bring a game to that point, and the tests then compare the panels with the manager and the
 * stored values. The exam lasts a span of game time while RunFor counts unscaled seconds, so waits
 * are divided by the time scale or worked out for it. The last tests need less: the dispatch
 * panel's static helpers, and a start with an unpaid reward.
 */
#include "../UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"
#include "ui/exam/UIExamResult.h"
#include "ui/exam/UIGoExam1.h"

#include <gtest/gtest.h>

using uitest::UiGame;

namespace {

// Stored values for a school whose exam is due at once, since its countdown is already 0. The
// extra entries are written last and so replace a default with the same key.
UiGame::Options Offered(std::map<std::string, int> extra = {})
{
    UiGame::Options options;
    options.stored["DailyOver"] = 1;
    options.stored["ExamGuide"] = 1;
    // The ground's build brings the first star; its guide would cover the panels tested here.
    options.stored["StarGuide1"] = 1;
    options.stored["Map1ExamCD"] = 0;
    for (const auto& [key, value] : extra) options.stored[key] = value;
    return options;
}

// These look the panel up at each call, so a closed panel shows as null instead of a stale
// pointer. Main dereferences without a check and may be called only once the main screen is up.
UIGoExam1* Dispatch() { return UiGame::Panel<UIGoExam1>(EUITYPE::UIGoExam1); }
UIExamResult* Result() { return UiGame::Panel<UIExamResult>(EUITYPE::UIExamResult); }
UIMain& Main() { return *UiGame::Main(); }

class ExamPanelsTest : public ::testing::TestWithParam<float> {
protected:
    // The map up, its subject-two ground built, the exam offered, at the given time scale.
    bool Start(UiGame& game, float timeScale)
    {
        if (!game.RunToMainScreen() || !game.RunUntil([] { return !UiGame::Loading(); })) return false;
        game.Manager().SetMoney(1e6f);
        GF::Building* ground = GF::Map::Instance->FindBuilding("M1kemu2");
        if (!ground) return false;
        ground->Unlock();
        // Set after loading and building, so the way to the map is the same for both scales.
        game.Engine().time().setTimeScale(timeScale);
        return game.RunUntil([] { return Main().isShowExam; }, 3.f);
    }
    // The exam button, then go on the dispatch panel once it has the focus.
    static bool Go(UiGame& game)
    {
        Main().OnTestClick();
        // An open panel is not yet one that takes input, so the click waits for both.
        if (!game.RunUntil([] { return Dispatch() && Dispatch()->handleAble(); }, 2.f)) return false;
        Dispatch()->OnSubmitClick();
        return game.RunUntil([] { return Dispatch() == nullptr; }, 2.f);
    }
};

// The whole cycle on map 1: countdown, button, dispatch, 90 game seconds, results, collect,
// and the next countdown at 300 s; at time scales 1 and 2 the exam lasts the same game time.
TEST_P(ExamPanelsTest, ACycleFromTheButtonToTheCollect)
{
    const float scale = GetParam();
    UiGame game(Offered());
    ASSERT_TRUE(Start(game, scale));
    const int taken = game.Manager().TestTimes;
    ASSERT_TRUE(Go(game));
    EXPECT_EQ(game.Manager().TestTimes, taken + 1);
    EXPECT_TRUE(Main().isExaming);

    const auto ready = [] { return Main().btnExam->gameObject().child(2)->activeSelf(); };
    // Both scales stop at 88 game seconds: 88 s at scale 1, 44 s at scale 2. The marker must then
    // appear within the next 3 game seconds.
    game.RunFor(88.f / scale);
    EXPECT_FALSE(ready()) << "90 s of game time at scale " << scale;
    ASSERT_TRUE(game.RunUntil(ready, 3.f / scale));

    // Twenty sitting and a course coach worth half of them: the exam has passes and pays.
    GF::Staff& coach = game.Engine().scene().createObject("Coach").addComponent<GF::Staff>();
    coach.SD.Type = "keerjiaolian";
    GF::Buff buff;
    buff.Id = 2;
    // 50 percent of the 20 sitting gives the 10 passes expected below. The coach joins after the
    // exam has run out and still counts, because grading happens when the results open.
    buff.Value = 50.f;
    coach.SD.Buffs.push_back(buff);
    GF::Map::Instance->Staffs.emplace_back(&coach);
    game.Manager().SetCurStudentCount(20);
    // Both counts are taken before the click, since opening the results already removes the
    // graduates.
    const int students = static_cast<int>(game.Manager().Students.size());
    const int graduated = game.Manager().GraduateStudentCount();
    Main().OnTestClick();
    EXPECT_EQ(game.Prefs().getInt("Map1ExamCD", -1), 300);
    ASSERT_TRUE(game.RunUntil([] { return Result() != nullptr; }, 1.f));
    UIExamResult& result = *Result();
    EXPECT_EQ(result.PassCount[1], 10);
    EXPECT_EQ(result.oldScore, 0) << "the first exam on the map";
    // Ten passes at 12 points each are the least; other subjects may add to them.
    EXPECT_GE(result.Score, 10 * 12);
    EXPECT_GT(result.Gain, 0);
    EXPECT_EQ(game.Prefs().getInt("ExamScore0", -1), result.Score);
    EXPECT_EQ(game.Prefs().getInt("SchoolLevel0", 6), result.isNext ? result.newType : 6);
    // No more can leave than are enrolled, hence the smaller of the two numbers.
    const int left = std::min(students, UIExamResult::GraduationCount(result.PassPro, result.PassCount, 0));
    EXPECT_EQ(static_cast<int>(game.Manager().Students.size()), students - left);
    EXPECT_EQ(game.Manager().GraduateStudentCount(), graduated + left);
    // The money is stored as pending while the panel is open, and the key goes away with the
    // collect.
    EXPECT_EQ(game.Prefs().getInt(UIExamResult::PendingKey(0), -1), result.Gain);

    ASSERT_TRUE(game.RunUntil([] { return Result() && Result()->handleAble(); }, 10.f)) << "the figures end";
    // Copied now because the panel, and the reference to it, are gone once the collect has closed
    // it.
    const int gain = result.Gain;
    const bool promoted = result.isNext;
    const float before = game.Manager().Money();
    result.OnClickLingQu();
    result.OnClickLingQu();  // a second tap during the closing motion pays nothing more
    ASSERT_TRUE(game.RunUntil([] { return Result() == nullptr; }, 2.f));
    EXPECT_GE(game.Manager().Money(), before + static_cast<float>(gain));
    EXPECT_LT(game.Manager().Money(), before + 2.f * static_cast<float>(gain) + 1.f);
    EXPECT_FALSE(game.Prefs().hasKey(UIExamResult::PendingKey(0)));
    game.RunFor(1.f);
    // Three hearts come on top of the 10; after a promotion nothing is stored here.
    EXPECT_EQ(game.Prefs().getInt("MGHP", -1), promoted ? -1 : 13) << "hearts from 10 when never stored";
    EXPECT_EQ(game.Prefs().getInt("TemporaryCount0", -1), 0);
    EXPECT_NEAR(game.Prefs().getInt("Map1ExamCD", -1), 296, 3) << "the next exam 300 s after the results";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ExamPanelsTest, ::testing::Values(1.f, 2.f));

// A suite of its own, since these tests run once at a fixed scale. They must not call GetParam,
// which has no value under TEST_F.
class ExamDispatchTest : public ExamPanelsTest {};

TEST_F(ExamDispatchTest, OpenAsTheExamEndsItClosesItselfAndTheResultOpensOnce)
{
    UiGame game(Offered());
    ASSERT_TRUE(Start(game, 2.f));
    ASSERT_TRUE(Go(game));
    // 20 s at scale 2 are 40 of the 90 game seconds, so the exam is still running when the button
    // is pressed.
    game.RunFor(20.f);
    Main().OnTestClick();
    ASSERT_TRUE(game.RunUntil([] { return Dispatch() != nullptr; }, 1.f));
    EXPECT_FALSE(Dispatch()->btnConfirm->gameObject().activeSelf()) << "no second go while it runs";
    EXPECT_TRUE(Dispatch()->txtCd->gameObject().activeSelf());
    game.RunFor(0.1f);
    EXPECT_NE(Dispatch()->txtCd->text().find(":"), std::string::npos);
    const int taken = game.Manager().TestTimes;
    Dispatch()->OnSubmitClick();
    EXPECT_EQ(game.Manager().TestTimes, taken) << "go is refused during the exam";

    // The 50 game seconds left take 25 s at scale 2, within the limit of 30.
    ASSERT_TRUE(game.RunUntil([] { return Result() != nullptr; }, 30.f));
    EXPECT_EQ(Dispatch(), nullptr);
    EXPECT_EQ(Main().ExamTime, -1);
    EXPECT_EQ(Result()->oldScore, 0) << "graded once: a second grading would start from the stored score";
    game.RunFor(1.f);
    EXPECT_GE(game.Prefs().getInt("Map1ExamCD", -1), 298);
}

TEST_F(ExamDispatchTest, WaitDuringARunningExamCancelsItAndNoResultsFollow)
{
    UiGame game(Offered());
    ASSERT_TRUE(Start(game, 2.f));
    ASSERT_TRUE(Go(game));
    game.RunFor(5.f);
    Main().OnTestClick();
    ASSERT_TRUE(game.RunUntil([] { return Dispatch() && Dispatch()->handleAble(); }, 2.f));
    Dispatch()->OnWaitClick();
    EXPECT_FALSE(Main().isExaming) << "the postponement is sent at once";
    EXPECT_EQ(game.Prefs().getInt("Map1ExamCD", -1), 180);
    // The panel may still be in its closing motion or already gone, hence the check before the
    // second tap.
    if (Dispatch()) Dispatch()->OnWaitClick();
    // 50 s at scale 2 are 100 game seconds, more than the exam had left, so an exam not cancelled
    // would show its results by now. The postponement counts unscaled seconds and drops by 50,
    // from 180 to 130.
    game.RunFor(50.f);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(Main().ExamTime, -1);
    EXPECT_NEAR(game.Prefs().getInt("Map1ExamCD", -1), 130, 1) << "postponed once";
}

TEST(ExamDispatchCount, WhoSitsTheExam)
{
    // The limit, 20, applies to the first number alone and the second is added afterwards: 25 is
    // cut to 20, while 18 + 5 gives 23, above the limit.
    EXPECT_EQ(UIGoExam1::SittingCount(25, 0, 20), 20);
    EXPECT_EQ(UIGoExam1::SittingCount(18, 5, 20), 23);
    EXPECT_EQ(UIGoExam1::RateText(37.4f), "37%");
    // A rate of zero gives an empty text, not "0%".
    EXPECT_EQ(UIGoExam1::RateText(0.f), "");
    EXPECT_EQ(UIGoExam1::TimeText(65), "01:05");
}

// A game closed on the result panel pays the kept money when it starts again.
TEST(ExamRewardTest, AResultNeverCollectedPaysOnTheNextStart)
{
    UiGame game(Offered({{"ExamRewardPending0", 500}}));
    ASSERT_TRUE(game.RunToMainScreen());
    EXPECT_FALSE(game.Prefs().hasKey("ExamRewardPending0"));
    EXPECT_GE(game.Manager().Money(), 1500.f) << "1000 to start with, and the exam's 500";
}

}  // namespace
