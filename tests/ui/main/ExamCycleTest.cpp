/*
 * Plays the main screen's exam cycle on the whole game: a stored countdown offers the exam button,
 * the exam runs, and its results or a postponement start a new countdown. Each test makes its own
 * game from Countdown() and passes it to Start(), which must succeed before the main screen is
 * used. The game runs at double speed, so the countdown's real seconds and the exam's game seconds
 * come apart.
 */
#include "../UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"

#include <gtest/gtest.h>

using uitest::UiGame;

namespace {

UiGame::Options Countdown(int seconds)
{
    UiGame::Options options;
    options.stored["DailyOver"] = 1;
    options.stored["ExamGuide"] = 1;
    // A negative number stores no countdown at all, while 0 is stored and makes the offer due
    // almost at once.
    if (seconds >= 0) options.stored["Map1ExamCD"] = seconds;
    return options;
}

class ExamCycleTest : public ::testing::Test {
protected:
    // The map up, its subject-two ground built (which starts the countdown), at double speed.
    bool Start(UiGame& game)
    {
        if (!game.RunToMainScreen() || !game.RunUntil([] { return !UiGame::Loading(); })) return false;
        game.Manager().SetMoney(1e7f);
        GF::Building* ground = GF::Map::Instance->FindBuilding("M1kemu2");
        if (!ground) return false;
        ground->Unlock();
        game.Engine().time().setTimeScale(2.f);
        return true;
    }
    static UIMain& Main() { return *UiGame::Main(); }
    static bool Offered() { return Main().isShowExam; }
};

}  // namespace

TEST_F(ExamCycleTest, TheStoredCountdownRunsOnRealTimeAndOffersTheButtonOnce)
{
    UiGame game(Countdown(37));
    ASSERT_TRUE(Start(game));
    // 37 less 35 leaves about 2. Counted in game time, the countdown would have ended after 18.5
    // real seconds.
    game.RunFor(35.f);
    EXPECT_FALSE(Offered()) << "double speed does not shorten it";
    EXPECT_NEAR(game.Prefs().getInt("Map1ExamCD", -1), 2, 1);
    // A second ground's notice while it runs: still one offer, at the same time.
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::EnableExam);
    ASSERT_TRUE(game.RunUntil(Offered, 3.f));
    EXPECT_TRUE(Main().btnExam->gameObject().parent()->activeSelf());
    EXPECT_EQ(game.Prefs().getInt("Map1ExamCD", -1), 0);
}

TEST_F(ExamCycleTest, AnExamRunsNinetyGameSecondsAndTheResultsRestartTheCountAtThreeHundred)
{
    UiGame game(Countdown(0));
    ASSERT_TRUE(Start(game));
    ASSERT_TRUE(game.RunUntil(Offered, 2.f));
    Main().Wait2GoExam();
    EXPECT_TRUE(Main().isExaming);
    game.RunFor(22.5f);  // 45 game seconds
    EXPECT_NEAR(Main().ExamTime, 45, 1);
    EXPECT_NE(Main().txtWaitExam->text().find(":"), std::string::npos);
    // 45.5 real seconds are now 91 game seconds, just past the ninety. ExamTime then rests at 0
    // until the results are opened, which sets it to -1, the value for no exam.
    game.RunFor(23.f);
    EXPECT_EQ(Main().ExamTime, 0);
    EXPECT_TRUE(Main().btnExam->gameObject().child(2)->activeSelf());

    Main().OnTestClick();
    EXPECT_EQ(Main().ExamTime, -1);
    EXPECT_FALSE(Main().isShowExam);
    EXPECT_FALSE(Main().btnExam->gameObject().parent()->activeSelf());
    EXPECT_EQ(game.Prefs().getInt("Map1ExamCD", -1), 300);
    // Ten real seconds take 10 off the 300, not 20, although the game runs at double speed.
    game.RunFor(10.f);
    EXPECT_NEAR(game.Prefs().getInt("Map1ExamCD", -1), 290, 1) << "the restarted count follows the 300";
}

TEST_F(ExamCycleTest, APostponementDuringTheExamCancelsItAndCountsOneHundredEighty)
{
    UiGame game(Countdown(0));
    ASSERT_TRUE(Start(game));
    ASSERT_TRUE(game.RunUntil(Offered, 2.f));
    Main().Wait2GoExam();
    game.RunFor(5.f);
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ExamBack);
    EXPECT_FALSE(Main().isExaming);
    EXPECT_EQ(Main().ExamTime, -1);
    // 50 real seconds are 100 game seconds, enough for a whole exam to have ended had it not been
    // cancelled. The countdown loses only the real ones: 180 less 50 is 130.
    game.RunFor(50.f);
    EXPECT_EQ(Main().ExamTime, -1) << "no results without an exam";
    EXPECT_NEAR(game.Prefs().getInt("Map1ExamCD", -1), 130, 1);
}

TEST_F(ExamCycleTest, ACountdownStopsWithItsMapAndNeverWritesTheNextMapsKey)
{
    UiGame game(Countdown(60));
    ASSERT_TRUE(Start(game));
    game.RunFor(2.f);
    const int left = game.Prefs().getInt("Map1ExamCD", -1);
    // Only the index changes and no other map is loaded, so a countdown still running would go on
    // under the second map's key.
    MyClient::SceneIndex = 1;
    game.RunFor(3.f);
    EXPECT_FALSE(game.Prefs().hasKey("Map2ExamCD"));
    EXPECT_EQ(game.Prefs().getInt("Map1ExamCD", -1), left);
    // SceneIndex is static and outlives this game, so it is put back for the tests that follow.
    MyClient::SceneIndex = 0;
}
