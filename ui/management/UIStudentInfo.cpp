/*
 * Fills a two-tab popup from the live map: staff rows are cloned per qualifying building, while
 * student rows already exist and are switched on when their type belongs to the current map. Init
 * builds the rows, hooks the tabs and then selects one, and the tab listeners do the actual panel
 * switching. The staff total is written by a one-frame-delayed coroutine, restarted on each staff
 * notification. Listeners added in Init and OnEnter are released in OnExit. Leaving through a
 * student row closes the popup first and opens the building's own screen from the close callback.
 */
#include "ui/management/UIStudentInfo.h"

#include "data/DRBuilding.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/ui/UIManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "ui/management/StaffMgrItem.h"
#include "ui/management/StudentItem.h"

#include <string>

namespace {

// Label colours of the selected and unselected tab, given as byte values divided by 255 because
// the components run from 0 to 1.
constexpr engine::Color kTabOn{0.f, 81.f / 255.f, 1.f, 1.f};
constexpr engine::Color kTabOff{21.f / 255.f, 57.f / 255.f, 116.f / 255.f, 1.f};

// Moves one tab and recolours its label. Callers put the selected tab at y 378 and the other at
// 365, so the active one stands 13 units higher.
void PlaceTab(engine::Toggle* tab, float x, float y, engine::Color color)
{
    if (!tab) return;
    tab->gameObject().transform().setLocalPosition({x, y, 0.f});
    if (engine::Text* label = tab->gameObject().getComponentInChildren<engine::Text>(true)) label->setColor(color);
}

}  // namespace

// A member coroutine: clang's fuzz build cannot compile free ones.
engine::Routine UIStudentInfo::CountNextFrame()
{
    co_await engine::Wait::nextFrame();
    // The count is taken after the wait, so it reflects the map as it is on resuming, not at the
    // moment the routine was started.
    if (txtStaffCount) txtStaffCount->setText(std::to_string(StaffAtWork()));
}

void UIStudentInfo::fields(engine::FieldVisitor& v)
{
    UIPopup::fields(v);
    v.field("CG", CG);
    v.field("Bg", Bg);
    v.field("items", items);
    v.field("btnClose", btnClose);
    v.field("tlgStudent", tlgStudent);
    v.field("tlgStaff", tlgStaff);
    v.field("objStudentPanel", objStudentPanel);
    v.field("objStaffPanel", objStaffPanel);
    v.field("txtStaffCount", txtStaffCount);
    v.field("txtStaffSalary", txtStaffSalary);
    v.field("ObjStaffMgrItem", ObjStaffMgrItem);
}

// Counts filled posts over the whole map, without the NeedStaff filter that Init applies to its
// rows. Two built buildings with 2 and 1 filled posts give 3; a map that is not loaded gives 0.
int UIStudentInfo::StaffAtWork()
{
    const GF::Map* map = GF::Map::Instance.get();
    if (!map) return 0;
    int count = 0;
    for (const auto& b : map->Buildings) {
        if (!b || b->Level <= 0) continue;
        for (const auto& e : b->Equipments)
            if (e && e->Staff.get()) ++count;
    }
    return count;
}

void UIStudentInfo::Init(const std::vector<GF::MVC::NotificationValue>& param)
{
    UIPopup::Init(param);
    // The listener ids are kept with their toggles so OnExit can remove exactly these. They must
    // be attached before the tab is selected below, since that selection relies on them to show a
    // panel.
    if (tlgStudent) m_tabs.emplace_back(tlgStudent, tlgStudent->onValueChanged().addListener(*this, [this](bool on) { ShowStudentTab(on); }));
    if (tlgStaff) m_tabs.emplace_back(tlgStaff, tlgStaff->onValueChanged().addListener(*this, [this](bool on) { ShowStaffTab(on); }));
    StaffMgrItem* first = nullptr;
    if (const GF::Map* map = GF::Map::Instance.get(); map && ObjStaffMgrItem)
        for (const auto& ref : map->Buildings) {
            GF::Building* b = ref.get();
            // Only built buildings whose data asks for staff get a row. Data is tested before
            // NeedStaff is read through it.
            if (!b || b->Level <= 0 || !b->Data || b->Data->NeedStaff() != 1) continue;
            // The row joins the template's own parent, so it lands in the same list. It is
            // activated explicitly, which lets the template itself stay hidden.
            engine::GameObject& row = gameObject().scene().instantiate(*ObjStaffMgrItem, ObjStaffMgrItem->parent());
            row.setActive(true);
            if (StaffMgrItem* item = row.getComponent<StaffMgrItem>()) {
                item->Init(*b);
                if (!first) first = item;
            }
        }
    StartStaffCount();
    const int map = MyClient::SceneIndex;
    for (const auto& ref : items) {
        StudentItem* row = ref.get();
        // Rows of other maps are left untouched: neither activated nor initialised here.
        if (!row || StudentItem::MapOf(row->type) != map) continue;
        row->gameObject().setActive(true);
        row->Init([this](GF::Building& b) { OnGoClick(b); });
    }
    // The optional first parameter picks the tab: a missing value, a non-int or 0 means students,
    // any other int means staff.
    const int* tab = param.empty() ? nullptr : param[0].tryGet<int>();
    const bool staffTab = tab && *tab != 0;
    engine::Toggle* on = staffTab ? tlgStaff.get() : tlgStudent.get();
    engine::Toggle* off = staffTab ? tlgStudent.get() : tlgStaff.get();
    // Cleared silently, so ShowStudentTab and ShowStaffTab are not called for the tab being left.
    if (off) off->setIsOnWithoutNotify(false);
    if (on) {
        // Clearing silently first makes the next call a real change even if the toggle was already
        // on, so its listener runs and lays out both panels.
        on->setIsOnWithoutNotify(false);
        on->setIsOn(true);
    }
    // Comes after the tab selection, so the panels are already arranged when the first staff row
    // is opened.
    if (first) first->OnClick();
}

void UIStudentInfo::OnEnter()
{
    UIPopup::OnEnter();
    if (CG) {
        CG->setAlpha(0.f);
        // Runs on the real clock, so the fade does not depend on the game's time scale.
        engine::UiTweens::fade(*CG, 1.f, kMotionSeconds).setEase(engine::Ease::Linear).setClock(engine::TweenTime::Real);
    }
    ListsToTop();
    if (btnClose) m_closeListener = btnClose->onClick().addListener(*this, [this] { Close(); });
}

void UIStudentInfo::OnPopupOpened() { ListsToTop(); }

// Each list is found as the parent of one of its rows: the staff template for one, the first
// student item for the other. Called on entering and again once the popup has opened.
void UIStudentInfo::ListsToTop()
{
    for (engine::GameObject* child : {ObjStaffMgrItem.get(), items.empty() ? nullptr : (items[0] ? &items[0]->gameObject() : nullptr)})
        if (child)
            if (engine::GameObject* list = child->parent())
                if (auto* rect = list->getComponent<engine::RectTransform>()) rect->setAnchoredPosition({0.f, 0.f});
}

void UIStudentInfo::OnExit()
{
    UIPopup::OnExit();
    if (btnClose && m_closeListener) btnClose->onClick().removeListener(m_closeListener);
    // Zero means no listener is attached, so a repeated OnExit removes nothing twice.
    m_closeListener = 0;
    for (auto& [tab, id] : m_tabs)
        if (engine::Toggle* t = tab.get()) t->onValueChanged().removeListener(id);
    m_tabs.clear();
}

void UIStudentInfo::Close(std::function<void()> callback)
{
    SendNotification(GF::MVC::MSG::ResetCamera);
    // Returning here drops the callback as well, so a building chosen through OnGoClick is then
    // not opened.
    if (!handleAble()) return;
    if (CG) engine::UiTweens::fade(*CG, 0.f, kMotionSeconds).setEase(engine::Ease::Linear).setClock(engine::TweenTime::Real);
    ClosePopup(std::move(callback));
}

void UIStudentInfo::OnGoClick(GF::Building& building)
{
    // The callback runs later, so it holds a Ref instead of the raw reference and checks again
    // that the building still exists.
    const engine::Ref<GF::Building> target(building);
    Close([target] {
        GF::Building* b = target.get();
        if (!b) return;
        // Level 0 leads to the build screen, level 1 and above to the upgrade screen.
        UIManager::TryOpenUI(b->Level <= 0 ? EUITYPE::UIBuild : EUITYPE::UIEquipmentLevelUp, {b});
    });
}

void UIStudentInfo::ShowStudentTab(bool on)
{
    // The switched-off event is ignored because the tab being switched on sets both panels and
    // both tabs, whichever of the two events comes first.
    if (!on) return;
    if (objStudentPanel) objStudentPanel->setActive(true);
    if (objStaffPanel) objStaffPanel->setActive(false);
    PlaceTab(tlgStudent.get(), -154.9f, 378.f, kTabOn);
    PlaceTab(tlgStaff.get(), 155.7f, 365.f, kTabOff);
}

void UIStudentInfo::ShowStaffTab(bool on)
{
    if (!on) return;
    if (objStaffPanel) objStaffPanel->setActive(true);
    if (objStudentPanel) objStudentPanel->setActive(false);
    PlaceTab(tlgStudent.get(), -154.9f, 365.f, kTabOff);
    PlaceTab(tlgStaff.get(), 155.7f, 378.f, kTabOn);
}

void UIStudentInfo::StartStaffCount()
{
    // Stopping the pending routine first means several notifications within one frame end in a
    // single count.
    if (m_count) stopRoutine(m_count);
    m_count = startRoutine(CountNextFrame());
}

std::vector<std::string> UIStudentInfo::ListNotificationInterests() { return {GF::MVC::MSG::UpdateStaffInfo}; }

void UIStudentInfo::HandleNotification(GF::MVC::INotification&) { StartStaffCount(); }
