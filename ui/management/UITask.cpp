/*
 * Rebuilds the task panel's rows from the live task list each time the panel is entered. Every row
 * made here gets two callbacks: one runs the same rebuild again, the other closes the panel and
 * passes on what is to follow. Closing by the button takes the same path with an empty callback.
 */
#include "ui/management/UITask.h"

#include "data/DataManager.h"
#include "data/TaskData.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OperationTable.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/MSG.h"
#include "ui/management/TaskItem.h"

#include <utility>
#include <vector>

void UITask::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("transBg", transBg);
    v.field("btnClose", btnClose);
    v.field("objTaskItem", objTaskItem);
}

void UITask::operations(engine::OperationTable<UITask>& ops) { ops.add("OnCloseClick", &UITask::OnCloseClick); }

engine::GameObject* UITask::PopupBody() const { return transBg ? &transBg->gameObject() : nullptr; }

void UITask::OnEnter()
{
    UIPopup::OnEnter();
    AddTask();
}

void UITask::AddTask()
{
    SendNotification(GF::MVC::MSG::UpdateTaskMsg);
    if (!objTaskItem) return;
    objTaskItem->setActive(false);
    engine::GameObject* list = objTaskItem->parent();
    if (!list) return;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        engine::GameObject* row = list->child(i);
        // The inactive model stays, as the new rows are copied from it. Rows already marked for
        // destruction can still be in the child list when a row's own callback triggers the
        // rebuild, so they are skipped.
        if (row && row != objTaskItem.get() && !row->destroyPending()) row->scene().destroy(*row);
    }

    // Looked up again when a row calls back, so a call after the panel is gone does nothing.
    const engine::Ref<UITask> self(*this);
    const std::vector<GF::TaskData>& tasks = GF::DataManager::Instance().GetAllTask();
    int made = 0;
    // k is the place in the whole task list, not the row's place on the panel. With tasks 0 and 2
    // complete, rows are made for 1 and 3 and the loop ends.
    for (std::size_t k = 0; k < tasks.size() && made < kShownTasks; ++k) {
        if (tasks[k].IsComplete) continue;
        engine::GameObject& copy = list->scene().instantiate(*objTaskItem, list);
        copy.setActive(true);
        ++made;
        TaskItem* row = copy.getComponent<TaskItem>();
        if (!row) continue;
        row->Init(
            static_cast<int>(k), tasks[k],
            [self] {
                if (UITask* panel = self.get()) panel->AddTask();
            },
            [self](std::function<void()> go) {
                if (UITask* panel = self.get()) panel->Close(std::move(go));
            });
    }
}

void UITask::Close(std::function<void()> callback) { ClosePopup(std::move(callback)); }

void UITask::OnCloseClick() { Close({}); }
