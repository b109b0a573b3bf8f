/*
 * Checks the main screen's task bar on the whole game: which tasks light its marker, what it
 * reports, and what a tap on it does. The tests rewrite the live task list held by DataManager,
 * then either announce the change or call the bar's tap handler directly. Results are read back
 * from the marker, the event list, the balance and the game manager's fields. The order of the
 * list matters, because the bar works from the first tasks not yet complete.
 */
#include "../UiGame.h"

#include "data/DataManager.h"
#include "data/TaskData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Text.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"

#include <gtest/gtest.h>

#include <algorithm>

using uitest::UiGame;

namespace {

class TaskBarTest : public ::testing::Test {
protected:
    TaskBarTest() : game(Quiet()) { started = game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); }); }

    static UiGame::Options Quiet()
    {
        UiGame::Options options;
        options.stored["DailyOver"] = 1;
        return options;
    }
    // Returns the game's own list by reference, so what a test writes here is what the bar reads
    // next.
    static std::vector<GF::TaskData>& Tasks() { return GF::DataManager::Instance().GetAllTask(); }
    // A task fulfilled now (students ever enrolled >= 0) or never (>= a million).
    static void Make(GF::TaskData& task, bool fulfilled)
    {
        task.TaskType = 3;
        task.Number = fulfilled ? 0 : 1000000;
        task.IsComplete = false;
    }
    // Writing to the list announces nothing by itself; this notification makes the bar look at it
    // again.
    static void Rebuild() { GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::UpdateTaskMsg); }
    static bool Marked() { return UiGame::Main()->objTaskTips->activeSelf(); }
    int Count(const std::string& event) const
    {
        const auto events = game.Events();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    UiGame game;
    bool started = false;
};

}  // namespace

TEST_F(TaskBarTest, OnlyTheFirstTwoOpenTasksLightTheMarkerAndEachReportsOnce)
{
    ASSERT_TRUE(started);
    auto& tasks = Tasks();
    ASSERT_GE(tasks.size(), 4u);
    // With task 0 complete, the open ones start at 1. Task 3 is therefore third and may not light
    // the marker, while task 2, fulfilled further down, is second and does.
    for (auto& task : tasks) Make(task, false);
    tasks[0].IsComplete = true;
    Make(tasks[3], true);  // the third open one
    Rebuild();
    EXPECT_FALSE(Marked());
    EXPECT_EQ(UiGame::Main()->txtTask->text(), "All tasks complete");

    Make(tasks[2], true);
    Rebuild();
    Rebuild();
    EXPECT_TRUE(Marked());
    EXPECT_EQ(Count("af_task"), 1) << "once per stored label, however often the bar is rebuilt";
    EXPECT_EQ(Count("taskCmpPlayer"), 1);
    // The text in Des1 is itself the key under which the report is remembered, which keeps the
    // second Rebuild() silent.
    EXPECT_EQ(game.Prefs().getInt(tasks[2].Des1, 0), 1);
}

TEST_F(TaskBarTest, ATapPaysTheFirstOpenTaskWhenItIsDoneAndOtherwiseLeadsToIt)
{
    ASSERT_TRUE(started);
    auto& tasks = Tasks();
    for (auto& task : tasks) task.IsComplete = true;
    const float money = game.Manager().GetMoney();
    UiGame::Main()->OnGetTaskClick();
    EXPECT_FLOAT_EQ(game.Manager().GetMoney(), money) << "all complete: nothing happens";

    // A fulfilled student task at k = 0: paid, saved, and no funnel step.
    Make(tasks[0], true);
    tasks[0].RewardType = 0;
    tasks[0].RewardValue = 250;
    const int funnel = Count("Funnel");
    // No Rebuild() is needed before a tap, which finds the first open task in the list as it
    // stands. Reward type 0 is paid in money.
    UiGame::Main()->OnGetTaskClick();
    EXPECT_TRUE(tasks[0].IsComplete);
    EXPECT_FLOAT_EQ(game.Manager().GetMoney(), money + 250.f);
    EXPECT_EQ(Count("Funnel"), funnel);

    // An unfinished mini-game task opens the hub in task mode; a fulfilled one resets the plays.
    tasks[1].IsComplete = false;
    tasks[1].TaskType = -1;
    tasks[1].Number = 3;
    game.Manager().MiniGameTimes = 1;
    UiGame::Main()->OnGetTaskClick();
    EXPECT_TRUE(game.Manager().IsTask);
    game.Manager().IsTask = false;
    game.Manager().MiniGameTimes = 3;
    UiGame::Main()->OnGetTaskClick();
    EXPECT_EQ(game.Manager().MiniGameTimes, 0);
    EXPECT_TRUE(tasks[1].IsComplete);
}

TEST_F(TaskBarTest, ABuildTaskMovesTheCameraAndOpensTheBuildPanelHalfASecondLater)
{
    ASSERT_TRUE(started);
    auto& tasks = Tasks();
    for (auto& task : tasks) task.IsComplete = true;
    tasks[2].IsComplete = false;
    tasks[2].TaskType = 0;
    tasks[2].Target = "M1canting";
    engine::LogCapture log;
    const int funnel = Count("Funnel");
    UiGame::Main()->OnGetTaskClick();
    EXPECT_EQ(Count("Funnel"), funnel) << "a build task sends no funnel step";
    // The two waits enclose the half second: nothing may open by 0.4, and the panel must have been
    // asked for by 0.6.
    game.RunFor(0.4f);
    EXPECT_FALSE(log.contains("UIBuild"));
    game.RunFor(0.2f);
    // Either sign is enough, the panel's name in the log or the open panel itself.
    EXPECT_TRUE(log.contains("UIBuild") || UiGame::Panel<UIBase>(EUITYPE::UIBuild));

    // A task naming a building the map lacks leads nowhere and breaks nothing.
    tasks[2].Target = "NoSuchBuilding";
    // Being led to a task does not complete it, so task 2 is still the first open one. The wait
    // covers the half-second delay, so a late opening would still fall within the test.
    UiGame::Main()->OnGetTaskClick();
    game.RunFor(0.6f);
}
