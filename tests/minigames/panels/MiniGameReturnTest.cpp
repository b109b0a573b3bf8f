/*
 * Drives the real game into mini-game levels and back to the map, and checks what the return must
 * settle: the waiting reward, the time scale, the saved progress and timers that fire too late. A
 * test goes in through PlayMiniGame, directly or by way of Enter, and leaves by the HUD or a
 * result panel. RunPastReturn then has to outlast the transition before the outcome is read.
 * Bulldozer levels are played by sending the solver's swipes to the running rules one at a time.
 */
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "framework/bus/Facade.h"
#include "minigames/bulldozer/BoardModel.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/HuaKuai.h"
#include "minigames/bulldozer/LevelSolver.h"
#include "minigames/bulldozer/MyJson.h"
#include "minigames/bulldozer/UITuiTuResult.h"
#include "tests/minigames/panels/MiniGameLevelFixture.h"

#include <filesystem>
#include <string>

namespace minigametest {
namespace {

class MiniGameReturnTest : public MiniGameLevelTest {
protected:
    TuiTu::GameMgr& rules() { return *TuiTu::App::GameManager; }
    // Plays the answer the level check finds; the last swipe is left to the caller.
    TuiTu::LevelSolver::Swipe PlayAllButTheLastSwipe(int level)
    {
        // The solver works on a board of its own, built from the level's data, while the swipes go
        // to the running game; level must therefore be the one just entered.
        const auto data = TuiTu::MyJson::ReadLevel(level);
        EXPECT_TRUE(data.has_value());
        const auto answer = TuiTu::LevelSolver::Solve(TuiTu::BoardModel(*data));
        EXPECT_TRUE(answer.solved);
        EXPECT_FALSE(answer.swipes.empty());
        // With five swipes this plays the first four. The caller makes the fifth, the one that
        // wins.
        for (std::size_t i = 0; i + 1 < answer.swipes.size(); ++i) Swipe(answer.swipes[i]);
        return answer.swipes.back();
    }
    void Swipe(TuiTu::LevelSolver::Swipe s)
    {
        // A swipe is sent once the block exists, has stopped moving and the rules' interval has
        // run below zero. Sent back to back, the answer's swipes would meet a block still on its
        // way.
        ASSERT_TRUE(game->RunUntil([this] { return rules().HuaKuai && !rules().HuaKuai->isMove && rules().interval < 0.f; }, 3.f));
        rules().HuaKuai->huaKuaiMove(static_cast<float>(s.dx), static_cast<float>(s.dy), true);
        game->Tick();
    }
    float TimeScale() { return game->Engine().time().timeScale(); }
};

TEST_F(MiniGameReturnTest, AnExitRightAfterTheEntryStillEndsTheReturn)
{
    // Enter is avoided because it waits until the entering transition is over, and this exit has
    // to come while that is still running.
    gm().PlayMiniGame(1, 1, kBulldozer);
    ASSERT_TRUE(game->RunUntil([] { return UIGamming::Instance.get() != nullptr; }, 1.f));
    ASSERT_NE(Panel(EUITYPE::UIGo2MiniGame), nullptr);  // still filling its bar
    MyClient::InitType = 2;  // a doubled reward waiting from before
    UIGamming::Instance->Btn_Back();
    RunPastReturn();
    EXPECT_EQ(heard->soundStops, 1);
    EXPECT_EQ(MyClient::InitType, 0);  // GetReward ran
    EXPECT_EQ(Panel(EUITYPE::UIGo2MiniGame), nullptr);
    EXPECT_FALSE(gm().objMiniGame3->activeSelf());
    EXPECT_TRUE(gm().objCamera->activeSelf());
}

TEST_F(MiniGameReturnTest, AnEntryRightAfterAReturnPaysTheDoubledReward)
{
    Enter(kBulldozer, 2);
    dynamic_cast<MiniGameWinPanel&>(OpenWin(kBulldozer)).DoubledClick();  // 100 wait for the return
    // Read after the click, so the 100 found below was paid when the new entry cut the return
    // short, not by the click itself.
    const float before = gm().Diamond();
    game->Tick(3);
    gm().PlayMiniGame(3, 3, kBulldozer);  // before the returning bar is full
    game->Tick();
    EXPECT_FLOAT_EQ(gm().Diamond(), before + 100.f);
    EXPECT_EQ(heard->soundStops, 1);
}

TEST_F(MiniGameReturnTest, TheMapsTimeScaleComesBack)
{
    struct Case {
        bool speedUpEndsDuringTheGame;
        float after;
    };
    // With the speed-up still on, the map gets its 2 back; if it ended during the level, the scale
    // must be 1 and not the 2 in force at the entry.
    for (const Case c : {Case{false, 2.f}, Case{true, 1.f}}) {
        GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::SpeedUp, true);
        game->Engine().time().setTimeScale(2.f);
        Enter(kBulldozer, 1);
        EXPECT_FLOAT_EQ(TimeScale(), 1.f);
        if (c.speedUpEndsDuringTheGame) GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::SpeedUp, false);
        UIGamming::Instance->Btn_Back();
        RunPastReturn();
        EXPECT_FLOAT_EQ(TimeScale(), c.after);
        // Ends the speed-up of the first case, so the next one starts from the normal scale.
        GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::SpeedUp, false);
        game->Engine().time().setTimeScale(1.f);
    }
}

TEST_F(MiniGameReturnTest, LeavingDuringTheWaveOpensNoResultOnTheMap)
{
    Enter(kBulldozer, 1);
    // The argument is evaluated first, so the other swipes are all played before the last one is
    // made.
    Swipe(PlayAllButTheLastSwipe(1));
    // The wave's last plate is up; its 0.5 s before the panel runs as the return's 0.5 s does.
    ASSERT_TRUE(game->RunUntil([this] { return rules().isWin && rules().arrPaintPlan.empty(); }, 3.f));
    UIGamming::Instance->Btn_Back();
    game->RunFor(3.f);
    EXPECT_EQ(Panel(EUITYPE::UITuiTuResult), nullptr);
    // The key is "ST_", the game type 3 and the level 1, as a collected win would store it.
    EXPECT_FALSE(prefs().hasKey("ST_31"));
    EXPECT_TRUE(gm().objCamera->activeSelf());
}

TEST_F(MiniGameReturnTest, AResultOpenedAfterTheLevelWasLeftRecordsNothing)
{
    // The driving course opens its result 1 s after the goal or the last hit; the player may
    // have left in between.
    for (const EUITYPE result : {EUITYPE::UIFinish, EUITYPE::UILose, EUITYPE::UITuiTuResult}) {
        SCOPED_TRACE(EUITYPEName(result));
        Enter(kDriving, 6);
        const int times = gm().MiniGameTimes;
        const int returns = heard->returns;
        UIGamming::Instance->Btn_Back();
        game->RunFor(0.2f);
        // Opened 0.2 s after the exit, while the return is still under way. The panel must close
        // itself, leave the play count and the level 6 keys alone, and start no second return.
        ui().OpenUI(result);
        RunPastReturn();
        EXPECT_EQ(Panel(result), nullptr);
        EXPECT_EQ(gm().MiniGameTimes, times);
        EXPECT_FALSE(prefs().hasKey("ST6"));
        EXPECT_FALSE(prefs().hasKey("ST_36"));
        EXPECT_EQ(heard->returns, returns + 1);
    }
}

TEST_F(MiniGameReturnTest, ALevelsTimersStandDownOnceItIsLeft)
{
    int ran = 0;
    Enter(kDriving, 1);
    auto sameLevel = MiniGameRun::Bound([&ran] { ++ran; });
    sameLevel();
    // Adds 10 where the first callback adds 1, so a wrong run shows in the total: 11 after one, 21
    // after both.
    auto leftLevel = MiniGameRun::Bound([&ran] { ran += 10; });
    UIGamming::Instance->Btn_Back();
    // Called in the same frame as the exit, before the return has finished, so leaving alone must
    // already silence the callback.
    leftLevel();
    RunPastReturn();
    Enter(kDriving, 1);  // a new level does not wake the old one's timers
    leftLevel();
    EXPECT_EQ(ran, 1);
}

// The bulldozer from the hub's entry to the win panel's collect, on every shipped level, with
// the answers of the level check's search.
TEST_F(MiniGameReturnTest, EveryShippedBulldozerLevelIsWonAndPaid)
{
    int levels = 0;
    for (const auto& file : std::filesystem::directory_iterator(DS_CONTENT_DIR "/TuiTuMap"))
        if (file.path().filename().string().rfind("Level_", 0) == 0) ++levels;
    // Keeps the test from passing on an empty or wrong folder, where the loop would play few
    // levels or none.
    ASSERT_GE(levels, 20);
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Enter(kBulldozer, level);
        Swipe(PlayAllButTheLastSwipe(level));
        ASSERT_TRUE(game->RunUntil([] { return Panel(EUITYPE::UITuiTuResult) != nullptr; }, 4.f));
        // Read once the win panel is up and before the collect, which must pay its 50 at once
        // without waiting for the return.
        const float before = gm().Diamond();
        dynamic_cast<UITuiTuResult*>(Panel(EUITYPE::UITuiTuResult))->Btn_Back();
        EXPECT_FLOAT_EQ(gm().Diamond(), before + 50.f);
        RunPastReturn();
        EXPECT_EQ(prefs().getInt("ST_3" + std::to_string(level)), 1);
        EXPECT_EQ(prefs().getInt("PassMiniGame_3" + std::to_string(level)), 1);
        EXPECT_EQ(prefs().getInt("MaxLevel_3"), level);
        EXPECT_FALSE(gm().objMiniGame3->activeSelf());
    }
    EXPECT_EQ(TuiTu::App::gameData->level, levels);
    // One game runs through all the levels, so the returns add up to one per level; a doubled
    // return would show here.
    EXPECT_EQ(heard->returns, levels);
}

}  // namespace
}  // namespace minigametest
