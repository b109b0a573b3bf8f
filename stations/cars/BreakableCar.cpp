/*
 * Runs an exam car's breakdowns from the random draw during a drive to the finished repair.
 * ToBreak records the breakdown, Break shows it and starts a repeated call for a mechanic, and
 * Repairing stops that call and leads to a countdown that taps can shorten. EndOfRepair pays the
 * mechanic at once, while Repaired resets the car a moment later. The record in the key-value
 * store lets a breakdown survive a restart, and Count keeps the GameManager's tally of broken cars
 * in step with it.
 */
#include "stations/cars/BreakableCar.h"

#include "data/AdsParameter.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectCopier.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/media/Renderer.h"
#include "engine/media/RendererTweens.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/time/Easing.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "engine/ui/WorldText.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/EUITYPE.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/Carage.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/staff/Maintainer.h"
#include "stations/Emoji.h"

#include <cmath>
#include <utility>

namespace {

constexpr const char* kFill = "_Fill";
constexpr float kFullRing = 360.f;
constexpr float kRestoreDelay = 0.1f;
constexpr float kCallInterval = 1.f;
constexpr float kTapShare = 20.f;  // a tap takes this share of the repair off, and of the garage pay
constexpr float kSafeSeconds = 180.f;

// Children of the bubble body.
constexpr std::size_t kSign = 0;
constexpr std::size_t kRing = 1;
constexpr std::size_t kWrench = 2;
constexpr std::size_t kCountdown = 3;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Asks root first, then searches the subtrees in child order and returns the first hit, or null
// when the name occurs nowhere.
engine::GameObject* FindDeep(engine::GameObject* root, std::string_view name)
{
    if (!root) return nullptr;
    if (engine::GameObject* direct = root->findChild(name)) return direct;
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (engine::GameObject* found = FindDeep(root->child(i), name)) return found;
    return nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

GF::Building* Garage()
{
    const Carage* garage = Carage::Instance.get();
    return garage ? garage->data.get() : nullptr;
}

int GarageLevel()
{
    const GF::Building* garage = Garage();
    return garage ? garage->Level : 0;
}

// Returns a reference so callers can add to it directly. Without a GameManager it refers to a
// static stand-by counter, which keeps Count and the break check working.
int& BreakCarCount()
{
    static int none = 0;
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->BreakCarCount : none;
}

}  // namespace

// breakInfo is absent here because it is loaded from the key-value store in start.
void BreakableCar::fields(engine::FieldVisitor& v)
{
    v.field("isWaitingRepair", isWaitingRepair);
    v.field("isRepairing", isRepairing);
    v.field("objBreakCar", objBreakCar);
    v.field("objEmoji", objEmoji);
    v.field("BreakEft", BreakEft);
    v.field("RepairEft", RepairEft);
    v.field("objMoney", objMoney);
    v.field("wudiTime", wudiTime);
    v.field("TotalTime", TotalTime);
    v.field("_curRepairTime", _curRepairTime);
}

bool BreakableCar::CanTakeStudent() const { return IsFree() && !breakInfo.IsBreak; }

// A car that breaks during a drive is still busy, so it does not qualify until the drive has
// ended.
bool BreakableCar::NeedsMechanic() const
{
    return breakInfo.IsBreak && !isWaitingRepair && breakInfo.breadType != BreadType::none && data && !data->IsWork;
}

BreakableCar* BreakableCar::FindBreakCar(const engine::Scene& scene)
{
    const std::vector<BreakableCar*> cars = scene.findObjectsOfType<BreakableCar>();
    // Going through the kinds in the outer loop puts every closed-course car ahead of the
    // road-course cars, whatever order the scene returns them in.
    for (const CarKind kind : {CarKind::ClosedCourse, CarKind::RoadCourse})
        for (BreakableCar* car : cars)
            if (car->Kind() == kind && car->NeedsMechanic()) return car;
    return nullptr;
}

// The equipment's GUID keeps the records of different cars apart: GUID "a1" gives "a1Car".
std::string BreakableCar::RecordKey() const { return data ? data->GUID + "Car" : std::string("Car"); }

void BreakableCar::SaveData() const { prefs().setString(RecordKey(), breakInfo.ToJson()); }

bool BreakableCar::IsCountingDown() const { return timeCDTween.isActive(); }

// --- start, level-up, teardown -------------------------------------------------------------

void BreakableCar::start()
{
    // Must come first: it fetches data, which the callbacks, the body search and the record key
    // below depend on.
    Station::start();
    // A template that does not name the repair parts still has them under these names.
    for (auto [part, name] : {std::pair{&objBreakCar, "objBreakCar"}, std::pair{&objEmoji, "objEmoji"},
                              std::pair{&BreakEft, "BreakEft"}, std::pair{&RepairEft, "RepairEft"},
                              std::pair{&objMoney, "objMoney"}})
        if (!*part) *part = gameObject().findChild(name);
    if (data) {
        // onDestroy does not take these callbacks off the equipment again, so they reach the car
        // through a Ref that is empty once the car is gone.
        const engine::Ref<BreakableCar> self(this);
        data->LevelUpBrforeCallback.emplace_back([self] {
            if (BreakableCar* car = self.get()) car->LeveUpBefore();
        });
        data->LevelUpCallback.emplace_back([self] {
            if (BreakableCar* car = self.get()) car->LevelUp();
        });
    }
    FindBody();
    LoadRecord();
    if (breakInfo.IsBreak) {
        // ToBreak returns at once for a car that is already broken, so one loaded in that state is
        // counted and shown here directly.
        Count(true);
        Break();
    }
}

void BreakableCar::FindBody()
{
    objBody = data && data->ObjCur ? FindDeep(data->ObjCur.get(), "cheshen") : nullptr;
}

void BreakableCar::LoadRecord()
{
    // A missing record and an unreadable one both leave the car whole; only the second is logged.
    breakInfo = {};
    const std::string key = RecordKey();
    if (!prefs().hasKey(key)) return;
    std::string error;
    if (std::optional<BreakInfo> stored = BreakInfo::Parse(prefs().getString(key), &error))
        breakInfo = *stored;
    else
        MyDebug::LogError("breakdown record " + key + " unreadable, the car starts whole: " + error);
}

void BreakableCar::AttachBubbleToBody()
{
    engine::GameObject* bubble = objEmoji.get();
    engine::GameObject* body = objBody.get();
    if (!bubble || !body) return;
    bubble->setParent(body);
    bubble->transform().setLocalPosition({-0.055f, -0.01f, 0.f});
}

void BreakableCar::AttachBubbleToCar()
{
    engine::GameObject* bubble = objEmoji.get();
    if (!bubble) return;
    bubble->setParent(&gameObject());
    bubble->transform().setLocalPosition({-1.45f, 2.75f, -1.25f});
}

// Takes the bubble off the old model's body before the level changes. LevelUp then looks up the
// new body and hangs the bubble there.
void BreakableCar::LeveUpBefore() { AttachBubbleToCar(); }

void BreakableCar::LevelUp()
{
    FindBody();
    AttachBubbleToBody();
    if (!breakInfo.IsBreak) return;
    // The equipment has just shown the new level model; a car in its broken look keeps only
    // the broken model of the new level.
    const engine::GameObject* broken = objBreakCar.get();
    // The look is read from objBreakCar and not from breakInfo, because a car that broke during a
    // drive has a broken record but still shows its whole model.
    ShowBreakModel(broken && broken->activeSelf());
}

void BreakableCar::onDestroy()
{
    // Neither the countdown's end nor the repair call runs for a car that is gone.
    timeCDTween.kill();
    breakTween.kill();
    anim.kill();
    // Covers the short gap between EndOfRepair and the reset in Repaired, whose routine can no
    // longer run.
    if (m_restoring) RestoreRecord();  // the mechanic has been paid: the repair stands
    // Does nothing after RestoreRecord, which has already uncounted the car. For a car still
    // broken only the tally drops; its stored record stays, and start counts it again.
    Count(false);                      // the car is no longer on the map to be repaired
    Station::onDestroy();
}

// --- breakdown ------------------------------------------------------------------------------

void BreakableCar::StartBreakCheck() { startRoutine(DelayCheckIsBreak(), kBreakCheck); }

// Draws once per pass until the car breaks or too many others have. A pass lasts 8 s, or 9 s while
// wudiTime is above zero.
engine::Routine BreakableCar::DelayCheckIsBreak()
{
    while (true) {
        if (BreakCarCount() > 3) co_return;
        co_await engine::Wait::seconds(8.f);
        if (wudiTime > 0.f) {
            co_await engine::Wait::seconds(1.f);
            wudiTime -= 1.f;
        }
        // The tally is read again because other cars may have broken during the wait. With three
        // broken this car may still become the fourth; with four the loop ends at its next turn.
        if (GarageLevel() > 0 && BreakCarCount() <= 3) {
            const GF::AdsParameter* chance = GF::DataManager::Instance().GetAdsParameter(5);
            // Parameter1 acts as a percentage: at 25, a draw of 24.9 breaks the car and a draw of
            // 25 does not.
            const float draw = engine::Platform::current().random().range(0.f, 100.f);
            if (chance && draw < chance->Parameter1) ToBreak();
        }
        if (breakInfo.IsBreak) co_return;
    }
}

void BreakableCar::DriveEnded()
{
    // During the drive ToBreak showed only the bubble. The effect, the broken model and the call
    // for a mechanic follow now that the car stands still.
    if (breakInfo.IsBreak) Break();
    stopRoutine(kBreakCheck);
}

void BreakableCar::Count(bool broken)
{
    // m_counted remembers this car's share in the tally, so repeated calls with the same value
    // change nothing and the number cannot drift.
    if (broken == m_counted) return;
    m_counted = broken;
    BreakCarCount() += broken ? 1 : -1;
}

void BreakableCar::ToBreak()
{
    // A car breaks once until it is repaired: a second call would count it twice.
    if (breakInfo.IsBreak) return;
    Count(true);
    breakInfo.IsBreak = true;
    // The kind has to stay below 5, the number of none: NeedsMechanic passes over such a car, and
    // Parse refuses a broken record with it.
    breakInfo.breadType = static_cast<BreadType>(engine::Platform::current().random().range(0, 5));
    ShowWaitingBubble();
    // The key is written whether or not the guide was shown, so later breakdowns skip this block.
    // The drive check needs a garage of level 1 or more, so level 0 is met only when ToBreak is
    // called another way.
    if (!prefs().hasKey("CarGuide")) {
        if (GarageLevel() == 0)
            if (GameManager* gm = GameManager::Instance.get()) gm->ShowGuide(3, objBody.get());
        prefs().setInt("CarGuide", 1);
    }
    SaveData();
    // A parked car (the forced first breakdown) has no drive whose end would show it broken.
    if (!data || !data->IsWork) Break();
}

void BreakableCar::ShowWaitingBubble()
{
    SetActive(objEmoji, true);
    engine::GameObject* bubble = objEmoji ? objEmoji->child(0) : nullptr;
    if (!bubble) return;
    if (engine::GameObject* sign = bubble->child(kSign)) sign->setActive(true);
    if (engine::GameObject* wrench = bubble->child(kWrench)) wrench->setActive(false);
    if (engine::GameObject* text = bubble->child(kCountdown)) text->setActive(false);
    if (engine::GameObject* ring = bubble->child(kRing))
        if (engine::Renderer* r = ring->getComponent<engine::Renderer>()) {
            // A tween still running on the ring would overwrite the full circle set next.
            engine::TweenManager::current().kill(*r);
            r->setFloat(kFill, kFullRing);
        }
}

void BreakableCar::ShowBreakModel(bool broken)
{
    if (data && data->ObjCur) data->ObjCur->setActive(!broken);
    engine::GameObject* models = objBreakCar.get();
    if (!models) return;
    models->setActive(broken);
    // When the car is whole the parent is switched off, so the models below it can stay as they
    // are.
    if (!broken) return;
    // Levels count from 1 and children from 0: level 3 shows child 2 and hides the rest. Without
    // equipment child 0 is shown.
    const int current = data ? data->Level - 1 : 0;
    for (std::size_t i = 0; i < models->childCount(); ++i)
        if (engine::GameObject* child = models->child(i)) child->setActive(static_cast<int>(i) == current);
}

void BreakableCar::Break()
{
    SetActive(BreakEft, true);
    ShowWaitingBubble();
    ShowBreakModel(true);
    CallForRepair();
}

void BreakableCar::CallForRepair()
{
    // Break can run more than once for a breakdown; stopping the old timer first keeps a single
    // chain of calls alive.
    breakTween.kill();
    SendNotification(GF::MVC::MSG::CarRepair);
    const engine::Ref<BreakableCar> self(this);
    // Tied to the car: it dies with it.
    breakTween = engine::TweenManager::current()
                     .drive(this, nullptr, kCallInterval)
                     .setClock(engine::TweenTime::Real)
                     .onComplete([self] {
                         // Each finished interval calls the method again, so the notification
                         // repeats every second of real time until Repairing or onDestroy kills
                         // the tween.
                         if (BreakableCar* car = self.get()) car->CallForRepair();
                     });
}

// --- repair ---------------------------------------------------------------------------------

void BreakableCar::Repairing(float duration, Maintainer* maintrainer)
{
    // A mechanic is here, so the car stops calling for one.
    breakTween.kill();
    _maintrainer = maintrainer;
    // Only closed-course cars go through the routine that may wait for the repair tutorial; the
    // others start at once.
    if (Kind() == CarKind::ClosedCourse)
        startRoutine(Wait2Repairing(duration), "Wait2Repairing");
    else
        StartRepair(duration);
}

engine::Routine BreakableCar::Wait2Repairing(float duration)
{
    // Set before the wait, so the car already counts as under repair while the tutorial is open.
    isRepairing = true;
    if (!prefs().hasKey("GuideRepair")) {
        GameManager* gm = GameManager::Instance.get();
        if (gm) gm->ShowGuide(5, &gameObject());
        // The repair waits for the tutorial, but not for one that can never come: without an
        // interface, once the tutorial has been shown and closed without writing its key, or
        // when its panel did not open at all.
        const float askedAt = engine::Engine::current().time().time();
        // Tells a panel that was closed from one that has not opened yet, since both look the same
        // at a single moment. It lives in the routine's frame, so the condition may refer to it
        // across the wait.
        bool seenOpen = false;
        co_await engine::Wait::until([&seenOpen, askedAt] {
            if (prefs().hasKey("GuideRepair")) return true;
            const UIManager* ui = UIManager::Instance.get();
            const GameManager* manager = GameManager::Instance.get();
            if (!ui || !manager) return true;
            const UIBase* guide = ui->GetUI(EUITYPE::UIGuide);
            const bool open = guide && guide->gameObject().activeInHierarchy();
            if (open) seenOpen = true;
            // The panel gets one second to appear: half a second after the request the wait goes
            // on, but after more than a second with IsInGuide set and no panel the repair starts.
            const bool failedToOpen = manager->IsInGuide && engine::Engine::current().time().time() - askedAt > 1.f;
            return !open && (seenOpen || failedToOpen);
        });
    }
    StartRepair(duration);
}

void BreakableCar::StartRepair(float duration)
{
    // TotalTime stays fixed for the whole repair, as both the ring and the size of a tap's cut are
    // measured against it. Only _curRepairTime runs down.
    TotalTime = _curRepairTime = std::trunc(duration);
    isRepairing = true;
    SetActive(RepairEft, true);
    engine::GameObject* bubble = objEmoji ? objEmoji->child(0) : nullptr;
    if (bubble) {
        if (engine::GameObject* sign = bubble->child(kSign)) sign->setActive(false);
        if (engine::GameObject* text = bubble->child(kCountdown)) text->setActive(true);
        if (engine::GameObject* wrench = bubble->child(kWrench)) {
            wrench->setActive(true);
            // Ends an earlier swing and sets the wrench upright, so the new one moves between 0
            // and 40 degrees and not from wherever the last one stopped.
            engine::TweenManager::current().kill(*wrench);
            wrench->transform().setLocalEulerAngles({});
            engine::TransformTweens::localRotateTo(*wrench, {0.f, 0.f, 40.f}, 0.75f)
                .setEase(engine::Ease::InOutSine)
                .setLoops(-1, engine::LoopType::Yoyo)
                .setClock(engine::TweenTime::Game);
        }
    }
    StartCountdown(duration);
}

// Runs linearly from `from` to 0 in just as many seconds, so the tweened value is itself the time
// left. Start it only when no countdown is active, or two tweens would write the same fields.
void BreakableCar::StartCountdown(float from)
{
    _curRepairTime = from;  // a tap before the next frame counts from here
    const engine::Ref<BreakableCar> self(this);
    timeCDTween = engine::TweenManager::current()
                      .fromTo<float>(
                          this,
                          [self](float value) {
                              BreakableCar* car = self.get();
                              if (!car) return;
                              car->_curRepairTime = value;
                              engine::GameObject* bubble = car->objEmoji ? car->objEmoji->child(0) : nullptr;
                              if (!bubble) return;
                              // The cast drops the fraction: 75.9 s left reads 01:15.
                              if (engine::GameObject* text = bubble->child(kCountdown))
                                  if (auto* label = text->getComponent<engine::WorldText>())
                                      label->setText(Emoji::CountdownText(static_cast<int>(value)));
                              // With 45 s left of a TotalTime of 60 the arc is 270 degrees. The
                              // test for zero avoids a division by it.
                              if (engine::GameObject* ring = bubble->child(kRing))
                                  if (auto* r = ring->getComponent<engine::Renderer>())
                                      r->setFloat(kFill, car->TotalTime > 0.f ? value / car->TotalTime * kFullRing : 0.f);
                          },
                          from, 0.f, from)
                      .setEase(engine::Ease::Linear)
                      .setClock(engine::TweenTime::Game)
                      .onComplete([self] {
                          // Reached when the time runs out and when a tap or RepairByAds completes
                          // the tween early. A tap that only shortens the wait kills the tween,
                          // which skips this.
                          if (BreakableCar* car = self.get()) car->EndOfRepair();
                      });
}

void BreakableCar::OnRepairClick()
{
    if (!IsCountingDown()) return;
    // Every tap takes the same amount, a twentieth of the total: in a 60 s repair that is 3 s, so
    // 45 s left become 42.
    const float remaining = _curRepairTime - TotalTime / kTapShare;
    if (remaining <= 0.f) {
        // The tap that uses up the rest finishes the repair through the tween's own end and
        // returns before PayTap, so it earns nothing.
        timeCDTween.complete();
        return;
    }
    timeCDTween.kill();
    if (engine::GameObject* model = objBreakCar.get()) {
        // A quick second tap can interrupt the bounce. Resetting the scale to one keeps the model
        // from starting out squashed or stretched.
        anim.kill();
        model->transform().setLocalScale(engine::Vector3::one());
        using engine::TransformTweens;
        using engine::Axis;
        anim = engine::TweenManager::current().sequence();
        anim.append(TransformTweens::scaleAxis(*model, Axis::Y, 1.2f, 0.15f).setEase(engine::Ease::OutQuad))
            .appendInterval(0.01f)
            .append(TransformTweens::scaleAxis(*model, Axis::Y, 0.9f, 0.2f).setEase(engine::Ease::InOutQuad))
            .appendInterval(0.01f)
            .append(TransformTweens::scaleAxis(*model, Axis::Y, 1.07f, 0.1f).setEase(engine::Ease::OutQuad))
            .appendInterval(0.01f)
            .append(TransformTweens::scaleAxis(*model, Axis::Y, 1.f, 0.05f).setEase(engine::Ease::OutQuad));
        anim.setClock(engine::TweenTime::Real);
    }
    PayTap();
    StartCountdown(remaining);
}

void BreakableCar::PayTap()
{
    GF::Building* garage = Garage();
    // Garage property 5 at 200 pays 10 per tap. Without a garage the reward is 0, and the text and
    // effect still appear.
    const float reward = garage ? static_cast<float>(garage->GetProperty(5) / static_cast<int>(kTapShare)) : 0.f;
    if (GameManager* gm = GameManager::Instance.get()) gm->AddMoney(reward);
    engine::Scene& scene = gameObject().scene();
    if (const engine::GameObject* money = objMoney.get()) {
        // objMoney serves as a pattern and is copied for each tap, so several texts can rise at
        // once.
        engine::GameObject& text = engine::ObjectCopier::copy(scene, *money, &gameObject());
        text.setActive(true);
        text.transform().setLocalPosition({0.f, 12.f, 0.f});
        if (auto* label = text.getComponent<engine::WorldText>()) {
            label->setText("+" + GF::GFUtil::Instance().FormatCurrency(reward, 2));
            // The half-second delay and half-second fade end together with the 1 s rise and the
            // destruction after 1 s; change these times together.
            engine::TweenManager::current()
                .to<float>(label, [label] { return label->alpha(); }, [label](float a) { label->setAlpha(a); }, 0.f, 0.5f)
                .setDelay(0.5f);
        }
        engine::TransformTweens::localMoveAxis(text, engine::Axis::Y, 17.f, 1.f).setEase(engine::Ease::Linear);
        scene.destroy(text, 1.f);
    }
    if (auto effect = AssetManager::Instance().LoadAsset<engine::Template>("effect", "carMoney")) {
        engine::GameObject& obj = effect->instantiate(scene, &gameObject());
        obj.transform().setLocalPosition({0.f, 6.f, 0.f});
        scene.destroy(obj, 3.f);
    } else {
        MyDebug::LogError("no effect \"carMoney\"");
    }
}

void BreakableCar::RepairByAds()
{
    // Completing the tween runs EndOfRepair just as a natural end does, without a tap's reward.
    // Before or after a countdown the call does nothing.
    if (IsCountingDown()) timeCDTween.complete();
}

void BreakableCar::EndOfRepair()
{
    // Set before anything else, so that onDestroy can finish the reset if the car goes before
    // Repaired gets to it.
    m_restoring = true;
    startRoutine(Repaired(), "Repaired");
    if (GameManager* gm = GameManager::Instance.get()) gm->RepairdAction(&gameObject());
    if (Maintainer* mechanic = _maintrainer.get()) {
        mechanic->PlayMoneyEffect();
        mechanic->DoRepair();
    }
}

engine::Routine BreakableCar::Repaired()
{
    co_await engine::Wait::seconds(kRestoreDelay);
    // Until this point breakInfo still says broken, so CanTakeStudent refuses students and ToBreak
    // does nothing.
    RestoreRecord();
    wudiTime = kSafeSeconds;
    timeCDTween.kill();
    engine::GameObject* bubble = objEmoji ? objEmoji->child(0) : nullptr;
    // The wrench swings in an endless loop and would not stop by itself.
    if (engine::GameObject* wrench = bubble ? bubble->child(kWrench) : nullptr) engine::TweenManager::current().kill(*wrench);
    SetActive(objEmoji, false);
    SetActive(RepairEft, false);
    SetActive(BreakEft, false);
    isWaitingRepair = isRepairing = false;
    if (data) data->IsWork = false;
    ShowBreakModel(false);
    // Sent last, when the record is whole and the car no longer busy, so whoever reacts to it can
    // find the car ready for a student.
    SendNotification(GF::MVC::MSG::BuildEquipment);
}

// Shared by the normal end in Repaired and the early one in onDestroy. Clearing m_restoring keeps
// a later onDestroy from doing it twice.
void BreakableCar::RestoreRecord()
{
    m_restoring = false;
    Count(false);
    breakInfo = {};
    SaveData();
}
