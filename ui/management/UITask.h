#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIPopup.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class RectTransform;
template <class T>
class OperationTable;
}  // namespace engine

// The task panel: the next two open tasks of the map and, below them, the map's big task.
class UITask : public UIPopup {
public:
    static constexpr int kShownTasks = 2;

    engine::Ref<engine::RectTransform> transBg;
    engine::Ref<engine::Button> btnClose;
    // Inactive model of a row, the first child of the row list.
    engine::Ref<engine::GameObject> objTaskItem;

    void OnEnter() override;
    // Rows made again from the map's live task list.
    void AddTask();
    // The body scales out, then callback runs and the panel closes.
    void Close(std::function<void()> callback);
    void OnCloseClick();

    void fields(engine::FieldVisitor& v) override;
    static void operations(engine::OperationTable<UITask>& ops);

protected:
    engine::GameObject* PopupBody() const override;
};
