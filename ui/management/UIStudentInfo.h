/*
 * Declares a popup whose widgets are public Refs exposed through fields(), while the listener ids
 * and the coroutine handle stay private. Init and OnEnter acquire that private state, and OnExit
 * gives the listeners back. Both tabs share one set of panels, so the two Show methods must stay
 * mirror images of each other.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "framework/ui/UIPopup.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace GF {
class Building;
}

class StudentItem;

// The school-info panel: the exam pass rates of the map's subjects, and its staff at work per
// building with their posts.
class UIStudentInfo : public UIPopup {
public:
    engine::Ref<engine::CanvasGroup> CG;
    engine::Ref<engine::GameObject> Bg;
    // Student rows that exist beforehand; Init activates those matching the current map. The
    // parent of the first one is also used to reset the list's scroll position.
    std::vector<engine::Ref<StudentItem>> items;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Toggle> tlgStudent;
    engine::Ref<engine::Toggle> tlgStaff;
    engine::Ref<engine::GameObject> objStudentPanel;
    engine::Ref<engine::GameObject> objStaffPanel;
    engine::Ref<engine::Text> txtStaffCount;
    engine::Ref<engine::Text> txtStaffSalary;
    // Template of the staff rows, cloned once per qualifying building. Its parent is the list the
    // clones go into.
    engine::Ref<engine::GameObject> ObjStaffMgrItem;

    void Init(const std::vector<GF::MVC::NotificationValue>& param) override;
    void OnEnter() override;
    void OnExit() override;
    void Close(std::function<void()> callback = {});
    void OnGoClick(GF::Building& building);

    // Members at work over every built building of the map.
    static int StaffAtWork();

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;

protected:
    engine::GameObject* PopupBody() const override { return Bg.get(); }
    void OnPopupOpened() override;

private:
    engine::Routine CountNextFrame();
    void ShowStudentTab(bool on);
    void ShowStaffTab(bool on);
    void StartStaffCount();
    void ListsToTop();

    // The pending staff count, kept so that a newer request can replace it.
    engine::RoutineHandle m_count;
    // Tab toggles paired with their listener ids, filled in Init and emptied in OnExit.
    std::vector<std::pair<engine::Ref<engine::Toggle>, std::uint64_t>> m_tabs;
    std::uint64_t m_closeListener = 0;
};
