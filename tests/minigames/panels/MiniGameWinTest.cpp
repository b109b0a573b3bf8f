/*
 * Plays levels of both games to their end and checks what is left behind: diamonds paid,
 * preference keys written, panels closed, flags reset. A test enters a level through the fixture,
 * opens the win or lose panel or uses the HUD, presses a button, and mostly runs time past the
 * return transition, because some results only settle there. The return counter and the diamond
 * balance carry on from case to case, so they are read first and compared as differences.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "minigames/panels/MiniGameWinPanel.h"
#include "minigames/panels/UILose.h"
#include "tests/minigames/panels/MiniGameLevelFixture.h"

#include <string>

namespace minigametest {
namespace {

class MiniGameWinTest : public MiniGameLevelTest {};

// Game type 3 stores its progress under its own keys, other types under the bare ones: card 2
// gives PassMiniGame_32 or PassMiniGame2.
std::string Suffix(int gameType) { return gameType == 3 ? "_3" : ""; }

// One table for both games: what a win pays, when, and what it stores.
TEST_F(MiniGameWinTest, TheRewardTableOfBothGames)
{
    struct Case {
        const char* name;
        bool wonBefore;
        bool doubled;
        int payNow;       // at the collect
        int payOnReturn;  // by the returning transition
    };
    const Case cases[] = {
        {"first win, collected", false, false, 50, 0},
        {"replay, collected", true, false, 10, 0},
        {"first win, doubled", false, true, 0, 100},
        {"replay, doubled", true, true, 0, 20},
    };
    // Runs on from 1 to 8 over both games, so no case meets a card that an earlier one has already
    // won; a reused number would turn a first win into a replay.
    int card = 0;
    for (const int type : {kDriving, kBulldozer}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type == kDriving ? "driving: " : "bulldozer: ") + c.name);
            ++card;
            const std::string s = Suffix(type);
            if (c.wonBefore) prefs().setInt("PassMiniGame" + s + std::to_string(card), 1);
            // Reset for each case, so the expected maximum is easy to follow: card 3 leaves it at
            // 5, card 7 raises it to 7.
            prefs().setInt("MaxLevel" + s, 5);
            const int times = gm().MiniGameTimes;
            const int returns = heard->returns;
            Enter(type, card);

            // The cast to a reference throws if another kind of panel opened, which ends the test
            // here.
            auto& win = dynamic_cast<MiniGameWinPanel&>(OpenWin(type));
            EXPECT_EQ(gm().MiniGameTimes, times + 1);
            // The reward waits here until it is paid; after the return it must be back at 0.
            EXPECT_EQ(MyClient::Diamond, c.wonBefore ? 10 : 50);
            EXPECT_EQ(win.objDiamond->activeSelf(), !c.wonBefore);
            EXPECT_EQ(win.objMoney->activeSelf(), c.wonBefore);
            EXPECT_EQ(win.txtGain->text(), "+10");
            EXPECT_EQ(prefs().getInt("PassMiniGame" + s + std::to_string(card)), 1);
            EXPECT_EQ(prefs().getInt("ST" + s + std::to_string(card)), 1);
            EXPECT_EQ(prefs().getInt("MaxLevel" + s), std::max(card, 5));
            // The other game's keys are not touched.
            EXPECT_FALSE(prefs().hasKey("ST" + Suffix(type == kDriving ? 3 : 1) + std::to_string(card)));

            // Read with the panel already open, so the differences below measure only the button
            // and the transition.
            const float before = gm().Diamond();
            if (c.doubled) {
                win.DoubledClick();
                EXPECT_EQ(MyClient::InitType, 2);
            } else {
                win.Btn_Back();
            }
            // Collecting pays at once and the return adds nothing. Doubling pays nothing yet: a
            // first win shows 0 here and 100, twice the waiting 50, after the return.
            EXPECT_FLOAT_EQ(gm().Diamond(), before + static_cast<float>(c.payNow));
            RunPastReturn();
            EXPECT_FLOAT_EQ(gm().Diamond(), before + static_cast<float>(c.payNow + c.payOnReturn));
            EXPECT_EQ(heard->returns, returns + 1);
            EXPECT_EQ(MyClient::Diamond, 0);
            EXPECT_EQ(MyClient::InitType, 0);
            EXPECT_TRUE(MyClient::GameSuccess);
            EXPECT_EQ(Panel(EUITYPE::UIGamming), nullptr);
        }
    }
}

// The first button pressed decides the exit. Later presses, in the same frame or a second on, must
// neither start another return nor pay again or mark the reward as doubled.
TEST_F(MiniGameWinTest, DoubleAfterCollectDoesNotLeaveTwice)
{
    for (const int type : {kDriving, kBulldozer}) {
        SCOPED_TRACE(type);
        const int returns = heard->returns;
        Enter(type, 1);
        auto& win = dynamic_cast<MiniGameWinPanel&>(OpenWin(type));
        const float before = gm().Diamond();
        // Kept before the press, since the return clears the waiting reward.
        const int pending = MyClient::Diamond;
        win.Btn_Back();
        win.DoubledClick();
        win.Btn_Back();
        game->RunFor(1.f);
        win.DoubledClick();
        RunPastReturn();
        EXPECT_EQ(heard->returns, returns + 1);
        EXPECT_FLOAT_EQ(gm().Diamond(), before + static_cast<float>(pending));
        EXPECT_EQ(MyClient::InitType, 0);
    }
}

// Leaving a level: by the HUD's back button, by a win, by a loss; with the tutorial or a task
// behind it or not. Back to the map once, and the hub and its flags as the outcome says.
TEST_F(MiniGameWinTest, ExitPathsByTutorialAndTask)
{
    enum Way { Hud, Win, Lose };
    struct Case {
        Way way;
        bool guide, task;
        // Whether the hub panel is gone after the return.
        bool hubCloses;
        bool taskAfter;
    };
    // The hub closes whenever the tutorial or a task is set, with one exception: a loss with a
    // task and no tutorial. That is also the only row where the task flag survives; the tutorial
    // flag is cleared in every row.
    const Case cases[] = {
        {Hud, false, false, false, false}, {Hud, true, false, true, false},
        {Hud, false, true, true, false},   {Hud, true, true, true, false},
        {Win, false, false, false, false}, {Win, true, false, true, false},
        {Win, false, true, true, false},   {Win, true, true, true, false},
        {Lose, false, false, false, false}, {Lose, true, false, true, false},
        // A lost task level keeps the hub, and the task with it, for another try.
        {Lose, false, true, false, true},  {Lose, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.way) + " guide " + std::to_string(c.guide) + " task " + std::to_string(c.task));
        // The hub must be open before the level starts, or there would be nothing for the exit to
        // keep or close.
        OpenHub();
        gm().IsInGuide = c.guide;
        gm().IsTask = c.task;
        const int returns = heard->returns;
        Enter(kDriving, 1);
        if (c.way == Hud) {
            engine::GameObject* back = UIGamming::Instance->gameObject().findChild("btnBack");
            ASSERT_NE(back, nullptr);
            // Clicked through the event system, so the button's wiring is tested too; the other
            // two ways call the panel's handler directly.
            ASSERT_TRUE(game->Engine().events().click(*back).found);
        } else if (c.way == Win) {
            dynamic_cast<MiniGameWinPanel&>(OpenWin(kDriving)).Btn_Back();
        } else {
            ui().OpenUI(EUITYPE::UILose);
            game->Tick();
            dynamic_cast<UILose*>(Panel(EUITYPE::UILose))->Btn_Back();
        }
        RunPastReturn();
        // A second exit of the same level does nothing.
        EXPECT_FALSE(MiniGameRun::Leave(MiniGameRun::Outcome::Left));
        EXPECT_EQ(heard->returns, returns + 1);
        EXPECT_EQ(Panel(EUITYPE::UIMiniGame) == nullptr, c.hubCloses);
        EXPECT_FALSE(gm().IsInGuide);
        EXPECT_EQ(gm().IsTask, c.taskAfter);
        EXPECT_EQ(MyClient::GameSuccess, c.way == Win);
        for (EUITYPE p : {EUITYPE::UIGamming, EUITYPE::UIFinish, EUITYPE::UILose, EUITYPE::UIGo2MiniGame})
            EXPECT_EQ(Panel(p), nullptr) << EUITYPEName(p);
        // Some rows keep the hub, and one the task flag. OpenHub runs before the flags are set
        // again, so a leftover would already be there when the next hub opens.
        ui().CloseUI(EUITYPE::UIMiniGame);
        game->Tick();
        gm().IsTask = false;
    }
}

// The counterpart of the lost task row above: with no hub open to offer another try, the flag must
// go. It is checked right after the button, without waiting for the return.
TEST_F(MiniGameWinTest, ALostTaskLevelLeavesNoTaskFlagWithoutItsHub)
{
    gm().IsTask = true;  // the hub went while the level ran
    Enter(kDriving, 1);
    ui().OpenUI(EUITYPE::UILose);
    game->Tick();
    dynamic_cast<UILose*>(Panel(EUITYPE::UILose))->Btn_Back();
    EXPECT_FALSE(gm().IsTask);
}

TEST_F(MiniGameWinTest, LoseReplaysForAHeartOrSkipsTheCard)
{
    // One heart: enough for the first replay below, not for the second.
    UIMiniGame& hub = OpenHub(1);
    Enter(kDriving, 4);
    ui().OpenUI(EUITYPE::UILose);
    game->Tick();
    dynamic_cast<UILose*>(Panel(EUITYPE::UILose))->RePlay();
    game->Tick();
    EXPECT_EQ(hub.hp, 0);
    EXPECT_EQ(Panel(EUITYPE::UILose), nullptr);
    EXPECT_NE(Panel(EUITYPE::UIGamming), nullptr);  // the level's load opened a new one

    ui().OpenUI(EUITYPE::UIGamming, {GF::MVC::NotificationValue(1)});
    ui().OpenUI(EUITYPE::UILose);
    game->Tick();
    auto* lose = dynamic_cast<UILose*>(Panel(EUITYPE::UILose));
    lose->RePlay();  // no heart: the lose panel stays and waits
    game->Tick();
    EXPECT_EQ(hub.hp, 0);
    // The same pointer as before shows that the panel stayed, not that a new one took its place.
    EXPECT_EQ(Panel(EUITYPE::UILose), lose);

    const int returns = heard->returns;
    const float before = gm().Diamond();
    lose->Skip();
    RunPastReturn();
    // Skipping marks card 4 as played but not as won, pays nothing and still returns to the map
    // once.
    EXPECT_EQ(prefs().getInt("ST4"), 1);
    EXPECT_FALSE(prefs().hasKey("PassMiniGame4"));
    EXPECT_FLOAT_EQ(gm().Diamond(), before);
    EXPECT_EQ(heard->returns, returns + 1);
}

}  // namespace
}  // namespace minigametest
