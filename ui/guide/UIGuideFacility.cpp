/*
 * Runs the subject-two, garage, repair, speed-up and god-of-wealth tutorials, and holds the
 * helpers that place the hand and delay an action. Control alternates between text steps, which
 * wait for an overlay tap, and hand steps, whose lambda opens a panel and continues after a short
 * delay, once that panel can be looked up. Panels, cars and buildings can vanish between showing
 * the hand and the tap, so the lambdas look them up afresh or hold them by Ref and test for null.
 * A missing target normally ends the guide, so that the player is not left facing an overlay with
 * nothing to tap.
 */
#include "ui/guide/UIGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "minigames/hub/STItem.h"
#include "minigames/hub/UIMiniGame.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/Carage.h"
#include "simulation/facility/Building.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/events/GodMan.h"
#include "ui/main/UIMain.h"
#include "ui/management/StaffItem.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/management/UIEquipmentLevelUp.h"
#include "ui/management/UISatffMarket.h"
#include "ui/kit/SideBarSlide.h"
#include "ui/offers/SpeedUpItem.h"
#include "ui/offers/UIGetMoney.h"
#include "ui/offers/UISpeedUp.h"

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// The reference canvas's height, which the fixed hand spots are given in.
constexpr float kReferenceHeight = 1920.f;

// Null when there is no manager, when GetUI has no such panel, or when the panel is not a P; one
// null test covers all three.
template <class P>
P* OpenPanel(EUITYPE type)
{
    const UIManager* ui = UIManager::Instance.get();
    return ui ? dynamic_cast<P*>(ui->GetUI(type)) : nullptr;
}

// Passes a missing button on as a null target, which ShowOn answers by ending the guide.
engine::GameObject* ObjectOf(const engine::Button* button) { return button ? &button->gameObject() : nullptr; }

GF::Building* Garage()
{
    const Carage* garage = Carage::Instance.get();
    return garage ? garage->data.get() : nullptr;
}

// The first closed-course car whose repair is running or waiting for this guide.
SubjectTwo_Car* RepairingCar(engine::Scene& scene)
{
    for (SubjectTwo_Car* car : scene.findObjectsOfType<SubjectTwo_Car>())
        if (car->isRepairing) return car;
    return nullptr;
}

UISatffMarket* Market() { return OpenPanel<UISatffMarket>(EUITYPE::UIStaffMarket); }

// The first staff slot of the facility panel's staff tab: the child after the row template.
StaffItem* FirstFacilitySlot(const UIEquipmentLevelUp& panel)
{
    engine::GameObject* list = panel.objStaffItem ? panel.objStaffItem->parent() : nullptr;
    // Child 0 is the template, so a list of template, A, B gives A, and a list holding only the
    // template gives null.
    engine::GameObject* row = list && list->childCount() > 1 ? list->child(1) : nullptr;
    return row ? row->getComponent<StaffItem>() : nullptr;
}

// The first candidate card of the market: the child after the card template.
StaffMarketItem* FirstCard(const UISatffMarket& market)
{
    engine::GameObject* list = market.ObjStaff ? market.ObjStaff->parent() : nullptr;
    engine::GameObject* card = list && list->childCount() > 1 ? list->child(1) : nullptr;
    return card ? card->getComponent<StaffMarketItem>() : nullptr;
}

}  // namespace

// The delayed call can come after the panel is destroyed or its guide has ended, so it holds a Ref
// and tests both before running the action. The action receives the guide as an argument and
// therefore need not capture this.
void UIGuide::AfterRealSeconds(float seconds, std::function<void(UIGuide&)> then)
{
    const engine::Ref<UIGuide> self(*this);
    GF::GFUtil::Instance().Delay2Do(seconds, [self, then = std::move(then)] {
        UIGuide* guide = self.get();
        if (guide && !guide->Ended()) then(*guide);
    });
}

engine::Vector2 UIGuide::CanvasToScreen(engine::Vector2 canvasPos)
{
    // The map is framed by the screen's height, so the spot scales with it.
    const engine::Vector2 screen = engine::Canvas::screenSize();
    // Both axes use the height's ratio, not the width's. On a 1440 x 2880 screen the scale is 2880
    // / 1920 = 1.5, so the spot {100, 100} lands at {720 + 150, 1440 + 150} = {870, 1590}.
    const float scale = screen.y / kReferenceHeight;
    return {screen.x * 0.5f + canvasPos.x * scale, screen.y * 0.5f + canvasPos.y * scale};
}

void UIGuide::PlaceHandAtOffset(engine::Vector2 offset)
{
    // Callers get here after a wait during which the guide may have been closed by a tap, so an
    // ended guide leaves the hand alone.
    if (!btnGuide || Ended()) return;
    const engine::Vector2 at = CanvasToScreen(offset);
    btnGuide->transform().setPosition({at.x, at.y, 0.f});
}

void UIGuide::GoToStep(int step)
{
    id = step;
    RunSequence(step);
}

void UIGuide::FadeMarkerIn()
{
    if (!imgNext) return;
    // A fade still running would go on writing the same alpha, so it is killed before the new one
    // takes its place in m_markerTween.
    m_markerTween.kill();
    m_markerTween = engine::UiTweens::fade(*imgNext, 1.f, kMarkerFade).setEase(engine::Ease::Linear);
}

// --- subject two ----------------------------------------------------------------------------

engine::Routine UIGuide::DoSubjectTwoGuide(int index)
{
    // Steps 1 to 3 lead from the main screen into the mini-game hub; steps 4 to 6 run over the hub
    // and end by starting its first level.
    switch (index) {
    case 1: co_await TextStep("95007", Clock::Real, true); break;
    case 2: co_await TextStep("95008", Clock::Real); break;
    case 3: {
        co_await MaskOut(Clock::Real);
        const UIMain* main = OpenPanel<UIMain>(EUITYPE::UIMain);
        ShowOn([this] {
            HideHand();
            UIManager::TryOpenUI(EUITYPE::UIMiniGame);
            // The hub has just been asked to open; step 4 writes its text over it a quarter of a
            // second later.
            AfterRealSeconds(0.25f, [](UIGuide& guide) { guide.GoToStep(4); });
        }, main ? ObjectOf(main->btnMiniGame.get()) : nullptr);
        break;
    }
    case 4: co_await TextStep("95009", Clock::Real); break;
    case 5: {
        // The same fade and wait as MaskOut, except that txt and the marker are left as they are.
        FadeMask(0.f);
        canNext = false;
        co_await WaitFor(0.1f, Clock::Real);
        const UIMiniGame* hub = UIMiniGame::Instance.get();
        ShowOn([this] {
            HideHand();
            if (UIMiniGame* open = UIMiniGame::Instance.get()) open->OnSTClick();
            RunSequence(6);
        }, hub ? ObjectOf(hub->btnSubjectTwo.get()) : nullptr);
        break;
    }
    case 6: {
        FadeMask(0.f);
        canNext = false;
        co_await WaitFor(0.1f, Clock::Real);
        const UIMiniGame* hub = UIMiniGame::Instance.get();
        // Empty when there is no hub or its list has no items; the target below is then null and
        // ShowOn ends the guide.
        const engine::Ref<STItem> first = hub && !hub->STItems.empty() ? hub->STItems[0] : engine::Ref<STItem>{};
        ShowOn([this, first] {
            // A level that starts takes a heart (none left: the heart offer opens instead).
            const UIMiniGame* open = UIMiniGame::Instance.get();
            const int hearts = open ? open->hp : 0;
            if (STItem* item = first.get()) item->Play();
            // A drop in hp across Play() is the sign that the level started. With 3 hearts before
            // and 2 after, playing is true; with 0 before and 0 after it is false and IsInGuide is
            // not touched here. Without a hub both the count and the result stay at zero and
            // false.
            const bool playing = open && open->hp < hearts;
            CloseGuide(false);
            // That level is still the guide's: leaving it closes the hub, and clears the flag.
            if (GameManager* gm = GameManager::Instance.get(); gm && playing) gm->IsInGuide = true;
        }, first ? ObjectOf(first->btnPlay.get()) : nullptr);
        break;
    }
    default: break;
    }
}

// --- garage ---------------------------------------------------------------------------------

engine::Routine UIGuide::DoCarageGuide(int index)
{
    // Two separate runs share this switch. Steps 1 to 3 end when the tap opens the building panel
    // and closes the guide; steps 4 to 7 cover hiring, where the tap of step 5 goes through
    // OpenCarageUI and BuyCarageStaff, and the latter moves on to step 6.
    switch (index) {
    case 1:
        needReserCamera = false;
        if (engine::GameObject* body = car.get()) FocusCamera(*body);
        co_await WaitFor(0.5f, Clock::Real);
        co_await TextStep("95010", Clock::Real, true);
        break;
    case 2: co_await TextStep("95011", Clock::Real); break;
    case 3: {
        FadeMask(0.f);
        ClearText();
        GF::Building* garage = Garage();
        if (!garage) {
            CloseGuide(true);
            co_return;
        }
        MoveCamera(garage->gameObject(), kBuildingSize);
        // The hand goes to a fixed spot on the screen, not to the building itself, so the camera
        // is given time to frame the building first.
        co_await WaitFor(0.51f, Clock::Real);
        const engine::Ref<GF::Building> target(*garage);
        ShowAtCanvas([this, target] {
            // If the building is gone by the time of the tap, no panel opens, but the guide still
            // closes.
            if (GF::Building* b = target.get()) UIManager::TryOpenUI(EUITYPE::UIBuild, {GF::MVC::NotificationValue(b)});
            CloseGuide(false);
        }, {0.f, 150.f});
        co_await WaitFor(0.51f, Clock::Real);
        PlaceHandAtOffset({0.f, 150.f});
        break;
    }
    case 4: co_await TextStep("95012", Clock::Real, true); break;
    case 5:
        co_await MaskOut(Clock::Real);
        // The camera is not moved in this step: the spot relies on the view as it already stands.
        ShowAtCanvas([this] { OpenCarageUI(); }, {100.f, 100.f});
        co_await WaitFor(0.51f, Clock::Real);
        PlaceHandAtOffset({100.f, 100.f});
        break;
    case 6: co_await TextStep("95013", Clock::Real); break;
    case 7: CloseGuide(true); break;
    default: break;
    }
}

void UIGuide::OpenCarageUI()
{
    GF::Building* garage = Garage();
    if (!garage) {
        CloseGuide(true);
        return;
    }
    UIManager::TryOpenUI(EUITYPE::UIEquipmentLevelUp, {GF::MVC::NotificationValue(garage), GF::MVC::NotificationValue(), 1});
    FadeMask(0.f);
    // The panel's staff rows are looked up only after the delay. If the panel or its first row is
    // missing by then, the guide ends rather than pointing at nothing.
    AfterRealSeconds(0.25f, [](UIGuide& guide) {
        const UIEquipmentLevelUp* panel = OpenPanel<UIEquipmentLevelUp>(EUITYPE::UIEquipmentLevelUp);
        const StaffItem* slot = panel ? FirstFacilitySlot(*panel) : nullptr;
        if (!panel || !slot) {
            guide.CloseGuide(true);
            return;
        }
        // Copied as strings so that the tap does not depend on the slot still existing when it
        // opens the market.
        const std::string bid = slot->BID;
        const std::string eid = slot->EID;
        guide.ShowOn([&guide, bid, eid] {
            guide.HideHand();
            UIManager::TryOpenUI(EUITYPE::UIStaffMarket, {bid, eid});
            // The hand's action is a plain function and cannot wait, so the rest of the hiring
            // runs as a routine of its own.
            guide.startRoutine(guide.BuyCarageStaff());
        }, ObjectOf(panel->btnChangeStaff.get()));
    });
}

engine::Routine UIGuide::BuyCarageStaff()
{
    // Written as soon as the market has been requested, before a candidate is looked for, so it is
    // set even when the guide ends just below.
    prefs().setInt("FirstBuyCarage", 1);
    co_await WaitFor(0.25f, Clock::Real);
    UISatffMarket* market = Market();
    StaffMarketItem* card = market ? FirstCard(*market) : nullptr;
    // A card can exist without a candidate on it; hasStaff tells the two apart.
    if (!card || !card->hasStaff) {
        CloseGuide(true);
        co_return;
    }
    const engine::Ref<StaffMarketItem> chosen(*card);
    ShowOn([this, chosen] {
        HideHand();
        UISatffMarket* open = Market();
        StaffMarketItem* candidate = chosen.get();
        // The market's handler is called directly with the card's candidate. Whatever comes of it,
        // both panels are closed and step 6 follows.
        if (open && candidate) open->OnBuyClick(candidate->_staff);
        if (UIManager* ui = UIManager::Instance.get()) {
            ui->CloseUI(EUITYPE::UIStaffMarket);
            ui->CloseUI(EUITYPE::UIEquipmentLevelUp);
        }
        GoToStep(6);
    }, ObjectOf(card->btnBuy.get()));
}

// --- repair ---------------------------------------------------------------------------------

engine::Routine UIGuide::DoRepairGuide(int index)
{
    switch (index) {
    case 1:
        needReserCamera = false;
        if (engine::GameObject* target = car.get()) FocusCamera(*target);
        co_await WaitFor(0.5f, Clock::Real);
        co_await TextStep("130020", Clock::Real, true);
        break;
    case 2: {
        // Recorded before the car is searched for, so the flag is set even when no car is under
        // repair any more.
        prefs().setInt("GuideRepair", 1);
        FadeMask(0.f);
        ClearText();
        SubjectTwo_Car* found = RepairingCar(gameObject().scene());
        if (!found) {
            // Nothing to tap: the car was repaired or went away before the guide came.
            CloseGuide(true);
            co_return;
        }
        const engine::Ref<SubjectTwo_Car> repairing(*found);
        // Every tap shortens the repair, so the listener stays.
        Show([repairing] {
            if (SubjectTwo_Car* c = repairing.get()) c->OnRepairClick();
        }, CanvasToScreen({0.f, 300.f}), false);
        // Ends when the repair is done, and also when the car is destroyed, so the guide cannot
        // wait on a car that no longer exists.
        engine::Wait repaired = engine::Wait::until([repairing] {
            const SubjectTwo_Car* c = repairing.get();
            return !c || !c->isRepairing;
        });
        co_await repaired;
        HideHand();
        if (txt) txt->setText("");
        // ClearText has already turned canNext off and hidden the marker, so emptying txt,
        // bringing the mask in and writing the text amounts to a full text step.
        co_await MaskIn(Clock::Real);
        WriteText("130021");
        break;
    }
    case 3: CloseGuide(true); break;
    default: break;
    }
}

// --- speed-up -------------------------------------------------------------------------------

engine::Routine UIGuide::DoSpeedUpGuide(int index)
{
    switch (index) {
    case 1:
        co_await WaitFor(0.5f, Clock::Game);
        co_await TextStep("130015", Clock::Real, true);
        break;
    case 2: {
        co_await MaskOut(Clock::Real);
        if (GameManager* gm = GameManager::Instance.get()) gm->ShowSpeedUpItem();
        co_await WaitFor(0.25f, Clock::Game);
        // The button slides in on real time: the hand goes where it comes to rest.
        engine::Wait resting = engine::Wait::until([] {
            // A missing item counts as resting too; the wait then ends and the null target makes
            // ShowOn end the guide.
            const SpeedUpItem* offer = SpeedUpItem::Instance.get();
            return !offer || !offer->slide().slide().isActive();
        });
        co_await resting;
        SpeedUpItem* item = SpeedUpItem::Instance.get();
        // Two hands follow each other in this one step: the first tap opens the offer, and a
        // quarter of a second later the hand moves to the button inside the popup.
        ShowOn([this] {
            if (SpeedUpItem* offer = SpeedUpItem::Instance.get()) offer->ClickByGuide();
            // Opening the popup can put it above the overlay, so the overlay is raised again for
            // the second hand to be seen and tapped.
            BringToFront();
            AfterRealSeconds(0.25f, [](UIGuide& guide) {
                UISpeedUp* popup = OpenPanel<UISpeedUp>(EUITYPE::UISpeedUp);
                guide.ShowOn([&guide] {
                    if (UISpeedUp* open = OpenPanel<UISpeedUp>(EUITYPE::UISpeedUp)) {
                        // Set before the close handler runs, so that the handler finds the popup
                        // already marked as rewarded.
                        open->isReward = true;
                        open->OnClickCloseBtn();
                    }
                    guide.CloseGuide(false);
                }, popup ? ObjectOf(popup->adBtn.get()) : nullptr);
            });
        }, item ? &item->gameObject() : nullptr);
        break;
    }
    default: break;
    }
}

// --- god of wealth --------------------------------------------------------------------------

engine::Routine UIGuide::DoShowGodManGuide(int index)
{
    // This guide has a single step; any other number does nothing.
    if (index != 1) co_return;
    GodMan* found = gameObject().scene().findObjectOfType<GodMan>();
    if (!found || found->_state != GodMan::State::Idle) {
        // Walking, throwing or absent: there is no offer to show. Not closed inside the
        // panel's opening, which would go on to show a closed panel.
        co_await engine::Wait::nextFrame();
        CloseGuide(true);
        co_return;
    }
    // Called only once he is known to be idle, and before the camera moves to him.
    found->OnFree();
    MoveCamera(found->gameObject(), kCloseSize);
    co_await WaitFor(0.5f, Clock::Real);
    ShowAtCanvas([this] { OpenGodManPanel(); }, {0.f, 200.f});
}

void UIGuide::OpenGodManPanel()
{
    if (GodMan* god = gameObject().scene().findObjectOfType<GodMan>()) god->OnClick();
    // OnClick gives no result here, so finding the popup right after it is the test of whether the
    // offer opened.
    UIGetMoney* popup = OpenPanel<UIGetMoney>(EUITYPE::UIGetMoney);
    if (!popup) {
        // He was no longer idle, or the offer could not open.
        CloseGuide(true);
        return;
    }
    popup->SetFree();
    // The popup opened above the overlay; the hand must stay on top of it.
    BringToFront();
    // Hidden during the delay, so a second tap cannot run this action again before the hand
    // reappears on the popup's button.
    HideHand();
    AfterRealSeconds(0.25f, [](UIGuide& guide) {
        UIGetMoney* offer = OpenPanel<UIGetMoney>(EUITYPE::UIGetMoney);
        guide.ShowOn([&guide] {
            // The tap calls Free() on the popup, which SetFree() prepared when it opened. The
            // popup is looked up once more because it may have been closed since the hand was
            // placed.
            if (UIGetMoney* open = OpenPanel<UIGetMoney>(EUITYPE::UIGetMoney)) open->Free();
            guide.CloseGuide(false);
        }, offer ? ObjectOf(offer->btnAds.get()) : nullptr);
    });
}
