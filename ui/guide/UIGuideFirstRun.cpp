// The first run: the camera flies in, a student walks to the registration office, the player
// hires a receptionist and a subject-one coach, refreshes the staff market once for free, signs
// in for the day, and the school begins. Every wait here is on game time.

#include "ui/guide/UIGuide.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/sdk/ThinkingSDK.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "simulation/student/Student.h"
#include "ui/main/UIMain.h"
#include "ui/management/StaffItem.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/management/UIEquipmentLevelUp.h"
#include "ui/management/UISatffMarket.h"

#include <string>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Both names go to Map::FindBuilding as they stand, so they must match the building names on the
// map. FirstRunBuilding's callers have to handle null.
constexpr const char* kRegistration = "M1baomingchu";
constexpr const char* kSubjectOne = "M1kemu1";
// Asset name inside the "character" bundle. It also reaches StudentData, because the student's
// data name is taken from the spawned object's name.
constexpr const char* kGuideStudent = "xueyuannan1_1";
// Where the hand points over the two buildings, framed by a camera move of size 50.
constexpr engine::Vector2 kRegistrationHand{40.f, 200.f};
constexpr engine::Vector2 kSubjectOneHand{-75.f, 200.f};
// The last hand waits for the main screen that Begin opens.
constexpr float kTaskHandDelay = 1.001f;

// Looked up on each use and not kept, since the panel can close during any wait between steps.
// Null means no UI manager, no such panel, or a panel of another type.
UIEquipmentLevelUp* FacilityPanel()
{
    const UIManager* ui = UIManager::Instance.get();
    return ui ? dynamic_cast<UIEquipmentLevelUp*>(ui->GetUI(EUITYPE::UIEquipmentLevelUp)) : nullptr;
}

void CloseByType(EUITYPE type)
{
    if (UIManager* ui = UIManager::Instance.get()) ui->CloseUI(type);
}

void OpenPanel(EUITYPE type, const std::vector<GF::MVC::NotificationValue>& param)
{
    UIManager::TryOpenUI(type, param);
}

// The card after the template: the first candidate of the list as it stands.
StaffMarketItem* FirstCard(const UISatffMarket& market)
{
    // ObjStaff is the template and its parent is the list, so child 0 is passed over. A list
    // holding only the template has childCount 1 and yields null.
    engine::GameObject* list = market.ObjStaff ? market.ObjStaff->parent() : nullptr;
    if (!list || list->childCount() < 2) return nullptr;
    return list->child(1)->getComponent<StaffMarketItem>();
}

void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->setActive(active);
}

}  // namespace

// True picks the registration office, false the subject-one ground. Null also covers the time when
// no map is loaded.
GF::Building* UIGuide::FirstRunBuilding(bool registration) const
{
    const GF::Map* map = GF::Map::Instance.get();
    return map ? map->FindBuilding(registration ? kRegistration : kSubjectOne) : nullptr;
}

// Uses the same layout as FirstCard: objStaffItem is the template at child 0, so a usable list has
// at least two children. The panel must already be open and filled, which is why
// PointAtStaffChange waits before calling this.
StaffItem* UIGuide::FirstStaffSlot() const
{
    const UIEquipmentLevelUp* panel = FacilityPanel();
    engine::GameObject* list = panel && panel->objStaffItem ? panel->objStaffItem->parent() : nullptr;
    if (!list || list->childCount() < 2) return nullptr;
    return list->child(1)->getComponent<StaffItem>();
}

UISatffMarket* UIGuide::StaffMarket() const
{
    const UIManager* ui = UIManager::Instance.get();
    return ui ? dynamic_cast<UISatffMarket*>(ui->GetUI(EUITYPE::UIStaffMarket)) : nullptr;
}

// No step number is passed, so the position of each call within the steps is all that orders the
// events. Without the SDK instance the call does nothing and the guide still runs.
void UIGuide::Funnel()
{
    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get()) sdk->SendFunnelEvent();
}

// Common exit for a step whose button, card or building cannot be pointed at; without it the
// player would face a guide with nothing to press. It closes the two management panels, starts the
// school if the GUIDE key is not stored, and ends the guide. The id is logged first, while it
// still names the failing step.
void UIGuide::EndFirstRunEarly()
{
    MyDebug::LogError("UIGuide: a first-run target is gone at step " + std::to_string(id) + "; the school begins");
    CloseByType(EUITYPE::UIStaffMarket);
    CloseByType(EUITYPE::UIEquipmentLevelUp);
    if (!prefs().hasKey("GUIDE"))
        if (GameManager* manager = GameManager::Instance.get()) manager->Begin();
    CloseGuide(true);
}

// Makes sure the tutorial hire happens whatever the balance. It tries the card's normal purchase
// first, then reads hasStaff as the result: still true means the card was not sold. With a Cost of
// 500 and a balance of 300 the normal purchase is skipped, hasStaff stays true, and the staff
// member goes straight to the market's OnBuyClick. A card that is already empty is left alone, so
// a repeated press hires nobody twice.
void UIGuide::Hire(StaffMarketItem& card)
{
    if (!card.hasStaff) return;
    const GameManager* manager = GameManager::Instance.get();
    const float price = static_cast<float>(card._staff.Cost);
    // CostType 0 is paid in money and any other value in diamonds. Without a manager the balance
    // counts as 0, so only a free card passes the next check.
    const float balance = !manager ? 0.f : card._staff.CostType == 0 ? manager->GetMoney() : manager->GetDiamond();
    if (balance >= price) card.OnBuyClick();
    if (!card.hasStaff) return;
    // Refused: the tutorial's hire goes through without payment, or nobody would ever come.
    UISatffMarket* market = StaffMarket();
    if (!market) return;
    // The direct path bypasses the card's own click handler, so the card is switched to its empty
    // look here. This comes before the market call, so the card no longer offers the person being
    // hired.
    card.hasStaff = false;
    SetActive(card.objHas.get(), false);
    SetActive(card.objNull.get(), true);
    market->OnBuyClick(card._staff);
}

// Needs both the way-points and the prefab; if one is missing it logs and returns, and step 2
// carries on to its text without a student.
void UIGuide::SpawnGuideStudent()
{
    const MapPoint* points = MapPoint::Instance.get();
    const auto prefab = AssetManager::Instance().LoadAsset<engine::Template>("character", kGuideStudent);
    if (!points || !prefab) {
        MyDebug::LogError(std::string("UIGuide: no tutorial student \"") + kGuideStudent + "\" or no way-points");
        return;
    }
    engine::GameObject& object = prefab->instantiate(gameObject().scene(), points->StudentNode.get());
    std::string name = object.name();
    // Cuts from the marker to the end, so "xueyuannan1_1(Clone)" becomes "xueyuannan1_1". A name
    // without the marker stays as it is.
    if (const std::size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
    if (GameManager* manager = GameManager::Instance.get()) manager->SetFakeStudentCount(1);
    Student& student = object.addComponent<Student>();
    student.InitData(StudentData(name));
    object.transform().setPosition(MapPoint::PositionOf(points->GuidePos));
    // Set before ChangeState, so the flag is already in place when the walk to registration
    // begins.
    student.isGuide = true;
    student.ChangeState(State::Go2Registr);
}

// Plays one step. Text steps end once their text is under way, while hand steps end as soon as the
// hand is shown and leave the advance to the press. Step 3 leads through OpenRegistrationUI,
// PointAtStaffChange and BuyStaff to step 4; step 8 through OpenSubjectOneUI and
// PointAtStaffChange to step 9; step 10 through OnRefreshClick to 11; step 12 through
// BuySubjectOneStaff to 13. Renumbering a case therefore means changing the ids set in those
// callbacks too.
engine::Routine UIGuide::Do(int step)
{
    constexpr Clock game = Clock::Game;
    if (txtTween) txtTween.setTimeScale(1.f);
    switch (step) {
    case 1: {
        FadeMask(1.f);
        co_await WaitFor(0.1f, game);
        if (engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 at = camera->transform().position();
            // Only the start is displaced: the flight ends where the camera already stood, so the
            // normal view is back afterwards.
            FlyCamera(at + engine::Vector3{0.f, 0.f, -kFlyBack}, at);
        }
        // Must be cleared before ShowText, or a true left by an earlier text would satisfy the
        // wait below at once.
        m_textOver = false;
        // The text callback can fire after the guide is destroyed, so it holds a checked reference
        // and not this.
        const engine::Ref<UIGuide> self(*this);
        ShowText("95000", [self] {
            UIGuide* guide = self.get();
            if (!guide) return;
            if (guide->imgNext)
                guide->m_markerTween = engine::UiTweens::fade(*guide->imgNext, 1.f, kMarkerFade).setEase(engine::Ease::Linear);
            guide->m_textOver = true;
        });
        Funnel();
        // Text and flight may finish in either order, and the slower one decides. canNext is
        // raised only afterwards, so an early tap cannot cut the opening short.
        engine::Wait ready = engine::Wait::until([this] { return m_textOver && m_cameraArrived; });
        co_await ready;
        canNext = true;
        break;
    }
    case 2:
        Funnel();
        co_await MaskOut(game);
        if (GF::Building* office = FirstRunBuilding(true)) MoveCamera(office->gameObject(), kBuildingSize);
        co_await WaitFor(0.5f, game);
        co_await MaskIn(game);
        SpawnGuideStudent();
        WriteText("95001");
        Funnel();
        break;
    case 3:
        Funnel();
        co_await MaskOut(game);
        // The building is no UI widget the hand could attach to, so a fixed canvas position is
        // used. It fits only while the camera keeps the framing that step 2 gave it.
        ShowAtCanvas([this] { OpenRegistrationUI(); }, kRegistrationHand);
        break;
    case 4:
        co_await TextStep("95002", game);
        Funnel();
        break;
    case 5: {
        Funnel();
        co_await MaskOut(game);
        // The guide cannot go on until the student has registered; this file only reads isRegistr,
        // and the wait lasts as long as the walk takes.
        engine::Wait registered = engine::Wait::until([this] { return isRegistr; });
        co_await registered;
        co_await MaskIn(game);
        WriteText("95003");
        Funnel();
        break;
    }
    case 6:
        Funnel();
        ClearText();
        WriteText("95004");
        Funnel();
        break;
    case 7:
        Funnel();
        co_await MaskOut(game);
        // Undoes the move to the office first, so the move to the subject-one ground starts from
        // the normal view.
        ResetCamera();
        if (GF::Building* ground = FirstRunBuilding(false)) MoveCamera(ground->gameObject(), kBuildingSize);
        co_await WaitFor(0.5f, game);
        co_await MaskIn(game);
        WriteText("95005");
        Funnel();
        break;
    case 8:
        Funnel();
        co_await MaskOut(game);
        ShowAtCanvas([this] { OpenSubjectOneUI(); }, kSubjectOneHand);
        break;
    case 9:
        Funnel();
        co_await WaitFor(0.25f, game);
        co_await TextStep("130001", game);
        break;
    case 10: {
        Funnel();
        co_await MaskOut(game);
        // Fetched after the mask has gone, since the panel could have closed during that wait.
        UISatffMarket* market = StaffMarket();
        if (!market || !market->btnRefresh) {
            EndFirstRunEarly();
            break;
        }
        if (!ShowOn([this] { OnRefreshClick(); }, &market->btnRefresh->gameObject())) EndFirstRunEarly();
        break;
    }
    case 11:
        co_await TextStep("130002", game);
        Funnel();
        break;
    case 12: {
        co_await MaskOut(game);
        UISatffMarket* market = StaffMarket();
        // Looked up only now because step 10's refresh can replace the cards; BuySubjectOneStaff
        // looks it up once more when pressed.
        StaffMarketItem* card = market ? FirstCard(*market) : nullptr;
        if (!card || !card->btnBuy) {
            EndFirstRunEarly();
            break;
        }
        if (!ShowOn([this] { BuySubjectOneStaff(); }, &card->btnBuy->gameObject())) EndFirstRunEarly();
        break;
    }
    case 13:
        co_await OpenDaily();
        break;
    case 14: {
        // Begin opens the main screen, so the mask goes first and the task hand comes later
        // through Delay2Do. That callback runs after this routine has ended, which is why it
        // reaches the guide and the main screen through checked references.
        FadeMask(0.f);
        canNext = false;
        co_await WaitFor(0.1f, game);
        if (GameManager* manager = GameManager::Instance.get()) manager->Begin();
        const engine::Ref<UIGuide> self(*this);
        GF::GFUtil::Instance().Delay2Do(kTaskHandDelay, [self] {
            UIGuide* guide = self.get();
            if (!guide) return;
            const UIManager* ui = UIManager::Instance.get();
            UIMain* main = ui ? dynamic_cast<UIMain*>(ui->GetUI(EUITYPE::UIMain)) : nullptr;
            guide->TurnHand();
            const engine::Ref<UIMain> mainRef = main ? engine::Ref<UIMain>(*main) : engine::Ref<UIMain>{};
            guide->ShowOn(
                [self, mainRef] {
                    UIGuide* g = self.get();
                    if (g) g->CloseGuide(false);
                    if (UIMain* m = mainRef.get()) m->OnTaskClick();
                    if (g) g->ResetCamera();
                    if (GF::ThinkingSDK* sdk = GF::ThinkingSDK::Instance.get())
                        sdk->SendOnceEvent("af_complete_newbie", "", "");
                    else
                        prefs().setInt("af_complete_newbie", 1);
                },
                main && main->btnTask ? &main->btnTask->gameObject() : nullptr);
        });
        break;
    }
    default:
        break;
    }
}

// Step 13: opens the daily panel, waits for the player to close it, then clears the management
// panels and shows the closing text.
engine::Routine UIGuide::OpenDaily()
{
    constexpr Clock game = Clock::Game;
    co_await WaitFor(1.f, game);
    Funnel();
    // Stays empty if the panel does not open, and the wait below then passes at once instead of
    // blocking the guide.
    engine::Ref<UIBase> daily;
    if (UIBase* panel = UIManager::TryOpenUI(EUITYPE::UIDaily)) daily = panel;
    // The key contains the date, so each day has its own mark.
    prefs().setInt("Daily" + engine::Platform::current().clock().now().formatYMD(), 1);
    // A destroyed panel and a hidden one both count as closed.
    engine::Wait gone = engine::Wait::until([daily] { return !daily || !daily->gameObject().activeInHierarchy(); });
    co_await gone;
    Funnel();
    co_await WaitFor(1.f, game);
    // The subject-one hire leaves both panels open, unlike BuyStaff, so they are closed here.
    CloseByType(EUITYPE::UIStaffMarket);
    CloseByType(EUITYPE::UIEquipmentLevelUp);
    if (txt) txt->setText("");
    // Lowered before the mask returns, so a tap during the fade cannot skip the text about to be
    // written.
    canNext = false;
    FadeMask(1.f);
    co_await WaitFor(0.1f, game);
    WriteText("95006");
    Funnel();
    prefs().setInt("DailyGuide", 1);
}

void UIGuide::OpenRegistrationUI()
{
    Funnel();
    GF::Building* office = FirstRunBuilding(true);
    if (!office) {
        EndFirstRunEarly();
        return;
    }
    OpenPanel(EUITYPE::UIEquipmentLevelUp, {GF::MVC::NotificationValue(office), GF::MVC::NotificationValue{}, 1});
    FadeMask(0.f);
    // This is a plain button callback and cannot wait, so the pause for the panel to fill runs in
    // a routine of its own.
    startRoutine(PointAtStaffChange(true));
}

void UIGuide::OpenSubjectOneUI()
{
    Funnel();
    GF::Building* ground = FirstRunBuilding(false);
    if (!ground) {
        EndFirstRunEarly();
        return;
    }
    OpenPanel(EUITYPE::UIEquipmentLevelUp, {GF::MVC::NotificationValue(ground), GF::MVC::NotificationValue{}, 1});
    startRoutine(PointAtStaffChange(false));
}

// Points the hand at the change-staff button once the facility panel has had a quarter second to
// build its slots. The flag chooses what the press leads to: true goes on to BuyStaff, false
// prepares the free refresh and jumps to step 9.
engine::Routine UIGuide::PointAtStaffChange(bool registration)
{
    co_await WaitFor(0.25f, Clock::Game);
    const StaffItem* slot = FirstStaffSlot();
    UIEquipmentLevelUp* panel = FacilityPanel();
    if (!slot || !panel || !panel->btnChangeStaff) {
        EndFirstRunEarly();
        co_return;
    }
    // Copied as strings because the press comes at any later time, when the slot itself may be
    // gone.
    const std::string bid = slot->BID;
    const std::string eid = slot->EID;
    const bool shown = ShowOn(
        [this, bid, eid, registration] {
            Funnel();
            HideHand();
            OpenPanel(EUITYPE::UIStaffMarket, {bid, eid});
            if (registration) {
                startRoutine(BuyStaff());
                return;
            }
            if (UISatffMarket* market = StaffMarket()) {
                // Countdown and tips are hidden and the free mark is shown, so the refresh that
                // step 10 points at appears free.
                SetActive(market->txtCD ? market->txtCD->gameObject().parent() : nullptr, false);
                SetActive(market->imgTips ? &market->imgTips->gameObject() : nullptr, false);
                market->ShowFree(true);
            }
            id = 9;
            RunSequence(id);
        },
        &panel->btnChangeStaff->gameObject());
    if (!shown) EndFirstRunEarly();
}

// Receptionist hire. The refresh button, countdown and tips are hidden first, leaving the hand's
// card as the thing to press; after the hire both panels close, so step 4 plays over the open map.
engine::Routine UIGuide::BuyStaff()
{
    Funnel();
    if (UISatffMarket* market = StaffMarket()) {
        SetActive(market->btnRefresh ? &market->btnRefresh->gameObject() : nullptr, false);
        SetActive(market->txtCD ? market->txtCD->gameObject().parent() : nullptr, false);
        SetActive(market->imgTips ? &market->imgTips->gameObject() : nullptr, false);
    }
    co_await WaitFor(0.25f, Clock::Game);
    UISatffMarket* market = StaffMarket();
    StaffMarketItem* card = market && !market->staffMarketItems.empty() ? market->staffMarketItems[0].get() : nullptr;
    if (!card || !card->btnBuy) {
        EndFirstRunEarly();
        co_return;
    }
    const engine::Ref<StaffMarketItem> cardRef(*card);
    const bool shown = ShowOn(
        [this, cardRef] {
            HideHand();
            if (StaffMarketItem* c = cardRef.get()) Hire(*c);
            CloseByType(EUITYPE::UIStaffMarket);
            CloseByType(EUITYPE::UIEquipmentLevelUp);
            id = 4;
            RunSequence(id);
        },
        &card->btnBuy->gameObject());
    if (!shown) EndFirstRunEarly();
}

// Performs the refresh that step 10 pointed at, then moves to step 11 even if the market has
// closed meanwhile.
void UIGuide::OnRefreshClick()
{
    Funnel();
    HideHand();
    if (UISatffMarket* market = StaffMarket()) market->Refresh(true);
    id = 11;
    RunSequence(id);
}

void UIGuide::BuySubjectOneStaff()
{
    Funnel();
    HideHand();
    if (UISatffMarket* market = StaffMarket())
        if (StaffMarketItem* card = FirstCard(*market)) Hire(*card);
    // Counts on from step 12 to 13, also when the market or card has vanished and nobody was
    // hired.
    id += 1;
    RunSequence(id);
}
