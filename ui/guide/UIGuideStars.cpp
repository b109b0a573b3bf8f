/*
 * Plays the star and map guides, one switch case per step, alternating between a text to read and
 * a hand on a button. A pressed hand opens a panel, waits a short real-time delay for it to build,
 * and then points at a button inside it or closes the guide. Panels are looked up again after such
 * waits and at the press itself, because they may have closed in between. Most waits run on real
 * time; the opening half second of each guide runs on game time.
 */
#include "ui/guide/UIGuide.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "framework/sdk/EventID.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "ui/main/UIMain.h"
#include "ui/management/StaffItem.h"
#include "ui/management/StaffMgrItem.h"
#include "ui/management/UISatffMarket.h"
#include "ui/management/UIStudentInfo.h"
#include "ui/maps/MapGuideChildOne.h"
#include "ui/maps/UIMapGuide.h"

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Only looks a panel up and opens nothing. The result is null without a UI manager, without such a
// panel, or when the panel is of another type.
template <class P>
P* OpenPanel(EUITYPE type)
{
    const UIManager* ui = UIManager::Instance.get();
    return ui ? dynamic_cast<P*>(ui->GetUI(type)) : nullptr;
}

UISatffMarket* Market() { return OpenPanel<UISatffMarket>(EUITYPE::UIStaffMarket); }

// Shared target of the map steps. Null, for a missing main screen or button, is passed on to
// ShowOn, whose result the callers check.
engine::GameObject* MapButton()
{
    const UIMain* main = OpenPanel<UIMain>(EUITYPE::UIMain);
    return main && main->btnScene ? &main->btnScene->gameObject() : nullptr;
}

// The first slot of the first building row of the school-info panel's staff tab (the row and
// slot templates are inactive and skipped).
StaffItem* FirstSchoolStaffSlot(const UIStudentInfo& info)
{
    engine::GameObject* rows = info.ObjStaffMgrItem ? info.ObjStaffMgrItem->parent() : nullptr;
    if (!rows) return nullptr;
    for (std::size_t i = 0; i < rows->childCount(); ++i) {
        engine::GameObject* row = rows->child(i);
        const StaffMgrItem* building = row && row != info.ObjStaffMgrItem.get() && row->activeSelf()
                                           ? row->getComponent<StaffMgrItem>() : nullptr;
        // A row without a component or staff panel is skipped, and so is one with no usable slot:
        // if the first row is empty, the second row's slot is returned.
        if (!building || !building->objStaffPanel) continue;
        engine::GameObject* slots = building->objStaffPanel.get();
        for (std::size_t j = 0; j < slots->childCount(); ++j) {
            engine::GameObject* slot = slots->child(j);
            // The slot template is excluded by identity as well as by its inactive state, so it is
            // not picked even if it is switched on.
            if (slot && slot->activeSelf() && (!building->item || slot != &building->item->gameObject()))
                if (StaffItem* item = slot->getComponent<StaffItem>()) return item;
        }
    }
    return nullptr;
}

}  // namespace

// --- first star -----------------------------------------------------------------------------

engine::Routine UIGuide::DoStarGuide(int index)
{
    switch (index) {
    case 1:
        co_await WaitFor(0.5f, Clock::Game);
        co_await TextStep("130009", Clock::Real, true);
        break;
    case 2: {
        co_await MaskOut(Clock::Real);
        const UIMain* main = OpenPanel<UIMain>(EUITYPE::UIMain);
        // TurnHand adjusts a hand already on screen, so the step stops here when none could be
        // shown.
        if (!ShowOn([this] { OpenStaffPanel(); }, main && main->btnStaff ? &main->btnStaff->gameObject() : nullptr)) co_return;
        TurnHand();
        break;
    }
    case 3: co_await TextStep("130010", Clock::Real); break;
    case 4: {
        co_await MaskOut(Clock::Real);
        UISatffMarket* market = Market();
        ShowOn([this] {
            // Fetched at the press, since the market found when the hand was placed may have
            // closed. ShowFree(false) takes back the free mark that OpenUpStaffPanel set, once the
            // refresh is done.
            if (UISatffMarket* open = Market()) {
                open->Refresh(true);
                open->needEnterGuide = true;
                open->ShowFree(false);
            }
            CloseGuide(false);
        }, market ? market->AdRefresh.get() : nullptr);
        break;
    }
    case 5: co_await TextStep("130011", Clock::Real, true); break;
    case 6:
        co_await MaskOut(Clock::Real);
        if (!ShowOn([this] {
                if (UIMain* main = OpenPanel<UIMain>(EUITYPE::UIMain)) main->OnSceneClick();
                CloseGuide(false);
            }, MapButton()))
            co_return;
        TurnHand();
        break;
    default: break;
    }
}

// Press of step 2's hand: opens the school-info panel and, a quarter second later, moves the hand
// to the first staff slot.
void UIGuide::OpenStaffPanel()
{
    UIManager::TryOpenUI(EUITYPE::UIStudentInfo, {1});
    AfterRealSeconds(0.25f, [](UIGuide& guide) {
        // Closes a market left open earlier, so that the lookup in OpenUpStaffPanel answers for
        // the slot's click and not for an old panel.
        if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(EUITYPE::UIStaffMarket);
        const UIStudentInfo* info = OpenPanel<UIStudentInfo>(EUITYPE::UIStudentInfo);
        StaffItem* slot = info ? FirstSchoolStaffSlot(*info) : nullptr;
        // The slot may be rebuilt before the player presses it, so the callback keeps a checked
        // reference and may pass null on.
        const engine::Ref<StaffItem> target = slot ? engine::Ref<StaffItem>(*slot) : engine::Ref<StaffItem>{};
        guide.ShowOn([&guide, target] { guide.OpenUpStaffPanel(target.get()); }, slot ? &slot->gameObject() : nullptr);
    });
}

// Opens the market through the slot's own click. If the slot is gone or the click opens no market,
// there is nothing left to explain and the guide closes; otherwise step 3 follows after a quarter
// second.
void UIGuide::OpenUpStaffPanel(StaffItem* slot)
{
    HideHand();
    if (slot) slot->OnClick(true);
    UISatffMarket* market = Market();
    if (!market) {
        CloseGuide(true);
        return;
    }
    market->ShowFree(true);
    AfterRealSeconds(0.25f, [](UIGuide& guide) { guide.GoToStep(3); });
}

// --- next map -------------------------------------------------------------------------------

engine::Routine UIGuide::ShowNewMapGuide(int index)
{
    // Stored on each call, whatever the step, before the shared step routine takes over.
    prefs().setInt("StarGuide2", 1);
    co_await DoNewMapGuide(index);
}

engine::Routine UIGuide::DoNewMapGuide(int index)
{
    switch (index) {
    case 1:
        co_await WaitFor(0.5f, Clock::Game);
        co_await TextStep("130012", Clock::Real, true);
        break;
    case 2:
        co_await MaskOut(Clock::Real);
        if (!ShowOn([this] { OpenNewMapPanel(); }, MapButton())) co_return;
        TurnHand();
        break;
    case 3:
        // Stored before the fly-in, so arrival on the map is recorded even if the player leaves
        // during the text.
        prefs().setInt("Map2Guide", 1);
        co_await FlyInStep("130013");
        break;
    case 4:
        // The short pause leaves the text box empty for a moment, so the second text reads as a
        // new message.
        ClearText();
        co_await WaitFor(0.1f, Clock::Real);
        WriteText("130014");
        break;
    case 5:
        co_await MaskOut(Clock::Real);
        if (!ShowOn([this] {
                if (UIMain* main = OpenPanel<UIMain>(EUITYPE::UIMain)) main->OnSceneClick();
                CloseGuide(false);
            }, MapButton()))
            co_return;
        TurnHand();
        break;
    default: break;
    }
}

// --- nine stars -----------------------------------------------------------------------------

engine::Routine UIGuide::Do9tarGuide(int index)
{
    switch (index) {
    case 1:
        co_await WaitFor(0.5f, Clock::Game);
        co_await TextStep("130016", Clock::Real, true);
        break;
    case 2:
        co_await MaskOut(Clock::Real);
        if (!ShowOn([this] { OpenNew9MapPanel(); }, MapButton())) co_return;
        TurnHand();
        break;
    case 3: co_await FlyInStep("130017"); break;
    // Reached after the arrival text of step 3; nothing more is pointed at.
    case 4: CloseGuide(false); break;
    default: break;
    }
}

// Map 3 (the list's second row) after five stars, map 2 (its third row) after nine.
void UIGuide::OpenNewMapPanel() { OpenMapPanelRow(1, true); }
// Rows count from zero, so 2 is the third row. The false flag keeps the map2_go event for the
// other map guide.
void UIGuide::OpenNew9MapPanel() { OpenMapPanelRow(2, false); }

// The map button's action of the map guides: the map list, then the hand on one row's go button.
void UIGuide::OpenMapPanelRow(int row, bool sendGoEvent)
{
    if (UIMain* main = OpenPanel<UIMain>(EUITYPE::UIMain)) main->OnSceneClick();
    AfterRealSeconds(0.26f, [row, sendGoEvent](UIGuide& guide) {
        const UIMapGuide* maps = OpenPanel<UIMapGuide>(EUITYPE::UIMapGuide);
        // The map list has just opened and could cover the guide, so the guide is raised before
        // the hand is shown.
        guide.BringToFront();
        const std::size_t at = static_cast<std::size_t>(row);
        // The range check covers a short list: row 2 with only two rows gives an empty reference,
        // and ShowOn then gets a null target.
        const engine::Ref<MapGuideChildOne> line = maps && at < maps->coms.size() ? maps->coms[at] : engine::Ref<MapGuideChildOne>{};
        guide.ShowOn([&guide, line, sendGoEvent] {
            // Sent before OnClickGo, so the event goes out before any map change begins.
            if (sendGoEvent)
                if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendEvent(EventID::map2_go, "", "");
            if (MapGuideChildOne* go = line.get()) go->OnClickGo();
            guide.CloseGuide(false);
        }, line ? line->btnGo.get() : nullptr);
    });
}

// Arrival on a map: the camera jumps aside and glides in while the text is written; a tap
// counts only once both are done.
engine::Routine UIGuide::FlyInStep(const std::string& textId)
{
    canNext = false;
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 start{};
    if (camera) {
        // A camera at (10, 50, -20) jumps to (110, 50, -145); the flight then moves along z only,
        // by kFlyBack.
        start = camera->transform().position() + engine::Vector3{100.f, 0.f, -125.f};
        camera->transform().setPosition(start);
    }
    FadeMask(1.f);
    co_await WaitFor(0.25f, Clock::Real);
    // Fetched again: a map change during the wait takes its camera with it.
    if (camera && engine::Camera::main()) FlyCamera(start, start + engine::Vector3{0.f, 0.f, kFlyBack});
    // Cleared before the text starts, so a flag left by an earlier text cannot end the wait too
    // soon.
    m_textOver = false;
    const engine::Ref<UIGuide> self(*this);
    ShowText(textId, [self] {
        if (UIGuide* guide = self.get()) {
            guide->FadeMarkerIn();
            guide->m_textOver = true;
        }
    });
    // Text and camera may finish in either order; both must be done before canNext is raised.
    engine::Wait both = engine::Wait::until([self] {
        const UIGuide* guide = self.get();
        return !guide || (guide->m_textOver && guide->CameraArrived());
    });
    co_await both;
    canNext = true;
}
