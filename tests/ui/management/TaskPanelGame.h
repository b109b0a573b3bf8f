// The real game on map 1 with the task panel at hand: its rows, the big task, and what a go
// leads to (camera moves, toasts).
#pragma once

#include "../UiGame.h"

#include "data/DataManager.h"
#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/Scene.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/main/UIToast.h"
#include "ui/management/BigTaskItem.h"
#include "ui/management/TaskItem.h"
#include "ui/management/UITask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tasktest {

// Every "MSG_MoveCamera" as object name @ size, and every "MSG_UpdateTaskMsg".
class TaskListener : public GF::MVC::ComponentEx {
public:
    std::vector<std::string> ListNotificationInterests() override
    {
        // The names returned here decide which notifications reach HandleNotification; a further
        // message needs both a name here and a branch there.
        return {GF::MVC::MSG::MoveCamera, GF::MVC::MSG::UpdateTaskMsg};
    }
    // An update is only counted. Anything else is taken as a camera move, which needs exactly two
    // parameters, the object and the size; other shapes are dropped without a record.
    void HandleNotification(GF::MVC::INotification& n) override
    {
        if (n.Name() == GF::MVC::MSG::UpdateTaskMsg) {
            ++updates;
            return;
        }
        const auto* param = n.Param();
        if (!param || param->size() != 2) return;
        const auto* obj = (*param)[0].asObject<engine::GameObject>();
        // A missing object is still recorded, as "null@" and the size, so a test can tell a move
        // to nothing from no move.
        moves.push_back((obj ? obj->name() : "null") + "@" + (*param)[1].ToString());
    }
    std::vector<std::string> moves;
    int updates = 0;
};

// Brings the game to its main screen and hands out the live tasks, map and panel. A test must
// assert started first: without it the listener stays null and the map may not exist.
class TaskPanelTest : public ::testing::Test {
protected:
    TaskPanelTest() : game(Quiet())
    {
        started = game.RunToMainScreen() && game.RunUntil([] { return !uitest::UiGame::Loading(); });
        // The listener is a component in the game's own scene, which owns it; the fixture keeps
        // just a plain pointer.
        if (started) listener = &game.Engine().scene().createObject("Listener").addComponent<TaskListener>();
    }
    static uitest::UiGame::Options Quiet()
    {
        uitest::UiGame::Options options;
        options.stored["DailyOver"] = 1;
        return options;
    }
    // A reference to the live list, so edits to it are what the panel reads at its next rebuild.
    static std::vector<GF::TaskData>& Tasks() { return GF::DataManager::Instance().GetAllTask(); }
    static std::vector<GF::BigTaskData>& BigTasks() { return GF::DataManager::Instance().GetAllBigTask(); }
    static GF::Map& Map() { return *GF::Map::Instance.get(); }
    // A task done (mini-games played >= 0) or open (>= a million).
    static void Make(GF::TaskData& task, bool done)
    {
        task.TaskType = -1;
        task.Number = done ? 0 : 1000000;
        // Also wipes an earlier claim. A test that wants a claimed task sets IsComplete after
        // calling this.
        task.IsComplete = false;
    }
    static UITask* Panel() { return uitest::UiGame::Panel<UITask>(EUITYPE::UITask); }
    // The result is dereferenced unchecked, so this is for cases where the panel does open. The
    // tick gives it one frame; a test that needs the opening finished runs the game further.
    UITask& Open()
    {
        UIManager::TryOpenUI(EUITYPE::UITask);
        game.Tick();
        return *Panel();
    }
    // The rows standing in the list, top first (the model and rows being destroyed left out).
    static std::vector<TaskItem*> Rows(const UITask& panel)
    {
        std::vector<TaskItem*> rows;
        engine::GameObject* list = panel.objTaskItem->parent();
        for (std::size_t i = 0; i < list->childCount(); ++i) {
            engine::GameObject* row = list->child(i);
            // The hidden model lies in the same list as its copies, and a destroyed row remains a
            // child for a while, so a count of children alone would be too high.
            if (row == panel.objTaskItem.get() || row->destroyPending()) continue;
            if (TaskItem* item = row->getComponent<TaskItem>()) rows.push_back(item);
        }
        return rows;
    }
    static BigTaskItem& Big(const UITask& panel) { return *panel.gameObject().getComponentInChildren<BigTaskItem>(true); }
    // A building of the map standing (built) or not.
    static GF::Building* AnyBuilding(bool built)
    {
        for (const engine::Ref<GF::Building>& b : Map().Buildings)
            if (b && b->Data && (b->Level >= 1) == built) return b.get();
        return nullptr;
    }
    static bool Toasted() { return UIToast::Instance && UIToast::Instance->isShow; }
    // Looks at the button's own switch, not at its parents, so the answer does not depend on
    // whether the panel around it is showing.
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeSelf(); }

    uitest::UiGame game;
    bool started = false;
    TaskListener* listener = nullptr;
};

}  // namespace tasktest
