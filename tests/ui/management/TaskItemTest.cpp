/*
 * Drives the task panel of a running game through its click handlers and checks its rows, its
 * payments and where a go leads. The first test needs no game: it feeds the reward calculation
 * plain numbers. The others use the fixture, rewrite the tasks in the live list, and then open the
 * panel or call AddTask, because the rows show the tasks as they stood at that rebuild. Row
 * pointers are therefore fetched again after a claim or a rebuild. Sums of money are compared
 * without running the game between the clicks, so running income cannot enter them.
 */
#include "TaskPanelGame.h"

#include "data/TaskGoal.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "simulation/GameManager.h"
#include "simulation/LiveTaskWorld.h"
#include "simulation/facility/Equipment.h"

#include <optional>

using tasktest::TaskPanelTest;

// The expected rewards pin three things: gains of 0, 29, 599 and 600 all give the floor of 200;
// 1000 gives 300 and 100000 gives 30000, a cut of three tenths; and 5000 gives 1000 rather than
// 1500, so the result keeps a single leading digit.
TEST(TaskItemRewardTest, ACutOfTheIncomePerMinuteToOneSignificantDigit)
{
    struct Case {
        int gain;
        int reward;
    };
    for (const Case c : {Case{0, 200}, Case{599, 200}, Case{600, 200}, Case{1000, 300}, Case{5000, 1000},
                         Case{29, 200}, Case{100000, 30000}, Case{2999999, 900000}}) {
        SCOPED_TRACE(c.gain);
        EXPECT_EQ(TaskItem::RewardForGain(c.gain), c.reward);
    }
}

// Eight tasks are the least this needs: five claimed, two on show, and one more to move up when
// the sixth is claimed.
TEST_F(TaskPanelTest, ShowsTheFirstTwoOpenTasksAsTheyStandAtEachOpening)
{
    ASSERT_TRUE(started);
    auto& tasks = Tasks();
    ASSERT_GE(tasks.size(), 8u);
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // Make clears IsComplete, so the claimed flag has to be set after it. The huge target it
        // gives keeps the tasks unfinished, whatever has been played so far.
        Make(tasks[i], false);
        tasks[i].IsComplete = i < 5;
    }
    UITask* panel = &Open();
    std::vector<TaskItem*> rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_taskIndex, 5) << "the sixth task with the first five claimed comes first";
    EXPECT_EQ(rows[1]->_taskIndex, 6);
    // At least one, not exactly one: the listener has been counting since the fixture added it,
    // before the panel opened.
    EXPECT_GE(listener->updates, 1) << "the task bar hears of every rebuild";

    // Claimed elsewhere (the task bar) while the panel was shut: the next opening shows it gone.
    panel->OnCloseClick();
    // The closing takes time. Opening again before the old panel is gone would not test a fresh
    // opening.
    game.RunFor(0.4f);
    ASSERT_EQ(Panel(), nullptr);
    tasks[5].IsComplete = true;
    panel = &Open();
    rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_taskIndex, 6);
    EXPECT_EQ(rows[1]->_taskIndex, 7);

    // Leaves the last task alone open, then none, to show that the list shrinks to one row and to
    // zero instead of filling up with claimed tasks. AddTask rebuilds the rows in the open panel,
    // so no reopening is needed.
    for (std::size_t i = 0; i + 1 < tasks.size(); ++i) tasks[i].IsComplete = true;
    panel->AddTask();
    EXPECT_EQ(Rows(*panel).size(), 1u);
    tasks.back().IsComplete = true;
    panel->AddTask();
    EXPECT_TRUE(Rows(*panel).empty());
    EXPECT_TRUE(Big(*panel).gameObject().activeInHierarchy()) << "the big task remains";
}

// One open task is given a new type and target per case. A finished task must show Get and Double
// with its icon on, an unfinished one only Go.
TEST_F(TaskPanelTest, EachTypeShowsItsProgressAndGoOrClaim)
{
    ASSERT_TRUE(started);
    GF::Building* built = AnyBuilding(true);
    GF::Building* unbuilt = AnyBuilding(false);
    ASSERT_NE(built, nullptr);
    ASSERT_NE(unbuilt, nullptr);
    ASSERT_FALSE(Map().Equipments.empty());
    const std::string kind = Map().Equipments.front()->Data->Name();
    // The count is taken from the live map and serves both as the target and as the expected
    // progress, so the case is exactly met however much equipment the map starts with. It must be
    // at least 1 for the target to mean anything.
    const int kinds = GF::TaskGoal::EquipmentsAtLevel(LiveTaskWorld(), kind, 1);
    ASSERT_GE(kinds, 1);
    // Two games played give 2/4 and a half-filled bar against a target of 4. Against a target of 1
    // the text still reads 2/1 while the bar stops at 1.
    game.Manager().MiniGameTimes = 2;

    struct Case {
        const char* what;
        int type;
        std::string target;
        int level;
        int number;
        std::string progress;
        bool done;
        float fill;
    };
    // The standing building has Number 7 but must read 1/1: for a building task the target is the
    // building itself, and the number does not count. A name the map lacks reads 0/1 like one not
    // built.
    const Case cases[] = {
        {"mini-games short", -1, "", 0, 4, "2/4", false, 0.5f},
        {"mini-games above the target, in full", -1, "", 0, 1, "2/1", true, 1.f},
        {"building standing", 0, built->Data->Name(), 0, 7, "1/1", true, 1.f},
        {"building not built", 0, unbuilt->Data->Name(), 0, 1, "0/1", false, 0.f},
        {"building the map lacks", 0, "NoSuchBuilding", 0, 1, "0/1", false, 0.f},
        {"equipment reached", 1, kind, 1, kinds, std::to_string(kinds) + "/" + std::to_string(kinds), true, 1.f},
        {"equipment far off", 1, kind, 999, 2, "0/2", false, 0.f},
        {"staff of no such type", 2, "nobody", 0, 3, "0/3", false, 0.f},
    };
    auto& tasks = Tasks();
    // With everything claimed, the one task reopened in the loop is the single row, which the size
    // check below relies on.
    for (auto& task : tasks) task.IsComplete = true;
    UITask& panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tasks[3].IsComplete = false;
        tasks[3].TaskType = c.type;
        tasks[3].Target = c.target;
        tasks[3].Level = c.level;
        tasks[3].Number = c.number;
        // The open panel does not follow edits to the task list by itself here; the rebuild is
        // what brings the new case into a row.
        panel.AddTask();
        const std::vector<TaskItem*> rows = Rows(panel);
        ASSERT_EQ(rows.size(), 1u);
        const TaskItem& row = *rows[0];
        EXPECT_EQ(row.txtProgress->text(), c.progress);
        EXPECT_FLOAT_EQ(row.imgProgress->fillAmount(), c.fill);
        EXPECT_EQ(Shown(row.btnGet), c.done);
        EXPECT_EQ(Shown(row.btnDouble), c.done);
        EXPECT_EQ(Shown(row.btnGo), !c.done);
        EXPECT_EQ(row.tlgIcon->isOn(), c.done);
    }
}

// Claims two finished tasks in turn, the first for the single reward and the second for the
// double. The claim must reach the map's own task list, or the same task would come back at the
// next rebuild.
TEST_F(TaskPanelTest, AClaimPaysTheKeptRewardOnceAndTheNextTaskMovesUp)
{
    ASSERT_TRUE(started);
    auto& tasks = Tasks();
    // All tasks start open with a target of a million, then the first two get a target of 0, which
    // any count of games meets.
    for (auto& task : tasks) Make(task, false);
    Make(tasks[0], true);
    Make(tasks[1], true);
    // The reward was worked out at 450 a minute when the row was first shown: it stays 200.
    game.Prefs().setInt(TaskItem::RewardKey(0), 200);
    // Stored before the panel opens, so the row picks up the kept amount instead of working out a
    // new one from the present income.
    game.Prefs().setInt(TaskItem::RewardKey(1), 300);
    // Not zero, so that the reset checked after the claim can be seen.
    game.Manager().MiniGameTimes = 5;
    UITask& panel = Open();
    std::vector<TaskItem*> rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_reward, 200);

    // Read after the opening, which ticks the game and may let income in.
    const float money = game.Manager().GetMoney();
    rows[0]->OnGetClick();
    rows[0]->OnGetClick();
    EXPECT_FLOAT_EQ(game.Manager().GetMoney(), money + 200.f) << "paid once";
    EXPECT_TRUE(tasks[0].IsComplete) << "the map's own list is marked, not the row's copy";
    EXPECT_EQ(game.Manager().MiniGameTimes, 0) << "a later mini-game task counts from 0";
    rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_taskIndex, 1);
    EXPECT_EQ(rows[1]->_taskIndex, 2);

    // Double of 300 pays 600 once; the stored reward keeps the single amount.
    rows[0]->OnDoubleClick();
    // 200 from the first claim and 600 from the doubled 300 make 800 above the starting balance.
    EXPECT_FLOAT_EQ(game.Manager().GetMoney(), money + 800.f);
    EXPECT_TRUE(tasks[1].IsComplete);
    EXPECT_EQ(game.Prefs().getInt(TaskItem::RewardKey(1), 0), 300);
}

// Takes one task through three outcomes of a go: refused with a toast, closed with nowhere to go,
// and closed with the camera moving to the building. The other tasks are claimed, so the row at
// index 0 is the one under test.
TEST_F(TaskPanelTest, GoClosesThePanelThenLeadsOrRefusesAPlaceNotBuilt)
{
    ASSERT_TRUE(started);
    auto& tasks = Tasks();
    for (auto& task : tasks) task.IsComplete = true;
    GF::Building* unbuilt = AnyBuilding(false);
    ASSERT_NE(unbuilt, nullptr);
    tasks[0].IsComplete = false;

    // A staff task whose building (Eid) is not built: the toast, and the panel stays.
    tasks[0].TaskType = 2;
    // A staff type nobody has keeps the progress at 0 of 1, so the row offers Go and not a claim.
    tasks[0].Target = "nobody";
    tasks[0].Number = 1;
    tasks[0].Eid = unbuilt->Data->Name();
    UITask& panel = Open();
    game.RunFor(0.3f);
    Rows(panel)[0]->OnGoClick();
    EXPECT_TRUE(Toasted());
    // Long enough for a closing panel to be gone, as the mini-game test below relies on; still
    // being there means the go was refused.
    game.RunFor(0.4f);
    EXPECT_NE(Panel(), nullptr);

    // A build task on a building the map lacks: the panel closes and leads nowhere.
    tasks[0].TaskType = 0;
    tasks[0].Target = "NoSuchBuilding";
    // The refused go left the panel open, so the changed task only needs a rebuild.
    panel.AddTask();
    Rows(panel)[0]->OnGoClick();
    game.RunFor(1.f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(listener->moves.empty());
    EXPECT_EQ(uitest::UiGame::Panel<UIBase>(EUITYPE::UIBuild), nullptr);

    // A build task: closed first, then the camera and, half a second on, the build panel.
    tasks[0].Target = unbuilt->Data->Name();
    // Capturing starts before the go, so that an attempt to open the build panel is on record when
    // the check at the end looks for it.
    engine::LogCapture log;
    UITask& again = Open();
    game.RunFor(0.3f);
    Rows(again)[0]->OnGoClick();
    Rows(again)[0]->OnGoClick();
    game.RunFor(0.3f);
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_EQ(listener->moves.size(), 1u) << "a second tap while closing does nothing";
    // The text is built by the listener as object name, an @ sign and the camera size, here 50.
    EXPECT_EQ(listener->moves[0], unbuilt->gameObject().name() + "@50");
    // Together with the 0.3 seconds above this makes 0.9, past the closing and the half second
    // before the build panel. Either the panel itself or a log line naming it counts.
    game.RunFor(0.6f);
    EXPECT_TRUE(log.contains("UIBuild") || uitest::UiGame::Panel<UIBase>(EUITYPE::UIBuild));
}

TEST_F(TaskPanelTest, AMiniGameTaskOpensTheHubInTaskMode)
{
    ASSERT_TRUE(started);
    auto& tasks = Tasks();
    for (auto& task : tasks) Make(task, false);
    // Cleared first, so that finding it set afterwards can be put down to the go.
    game.Manager().IsTask = false;
    UITask& panel = Open();
    game.RunFor(0.3f);
    Rows(panel)[0]->OnGoClick();
    game.RunFor(0.4f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(game.Manager().IsTask);
}
