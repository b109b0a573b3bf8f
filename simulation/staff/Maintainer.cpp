/*
 * Sends the mechanic to broken cars, pays for finished repairs and brings him back to his seat.
 * His start or a repair message leads, after a short delay, to DoRepair, which queues an action
 * and sets a destination; update runs the queue on arrival, calling RepairAt or ComeHome. isWork
 * marks him as taken from the choice of a car until payment or the loss of that car, and isOutSide
 * tells DoRepair whether a mechanic without work must first walk home.
 */
#include "simulation/staff/Maintainer.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/media/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/time/TweenManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyDebug.h"
#include "simulation/GameManager.h"
#include "simulation/controllers/Carage.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "stations/Emoji.h"
#include "stations/cars/BreakableCar.h"
#include "stations/garage/Carage_Chair.h"

namespace {

constexpr float kSearchDelay = 0.5f;
constexpr float kDefaultRepairTime = 360.f;

}  // namespace

void Maintainer::fields(engine::FieldVisitor& v)
{
    v.field("_ai", _ai);
    v.field("emoji", emoji);
}

void Maintainer::start()
{
    if (!_ai) _ai = gameObject().getComponentInChildren<engine::NavAgent>(true);
    if (!emoji) emoji = gameObject().getComponentInChildren<Emoji>(true);
    // The spot he stands on now is where the later walks home end.
    pos = transform().position();
    DelayDoRepair();
}

std::vector<std::string> Maintainer::ListNotificationInterests() { return {GF::MVC::MSG::CarRepair}; }

void Maintainer::HandleNotification(GF::MVC::INotification&) { DelayDoRepair(); }

void Maintainer::DelayDoRepair()
{
    const engine::Ref<Maintainer> self(this);
    // Each search is tied to the mechanic, so none outlives him, not only the latest.
    tweener = engine::TweenManager::current()
                  .drive(this, nullptr, kSearchDelay)
                  .setClock(engine::TweenTime::Real)
                  .onComplete([self] {
                      if (Maintainer* m = self.get()) m->DoRepair();
                  });
}

void Maintainer::update()
{
    const engine::NavAgent* ai = _ai.get();
    if (!ai || !ai->reachedEndOfPath() || callback.empty()) return;
    // The list is emptied before the actions run because they can reach DoRepair, which queues new
    // ones; adding to a vector while looping over it would invalidate the loop.
    const std::vector<std::function<void()>> actions = std::move(callback);
    callback.clear();
    for (const std::function<void()>& action : actions) action();
}

void Maintainer::Go(engine::Vector3 destination)
{
    if (engine::NavAgent* ai = _ai.get()) {
        ai->setDestination(destination);
        ai->searchPath();
    }
}

void Maintainer::DoRepair()
{
    // A search that fires during a job ends here, so he keeps the car he has already chosen.
    if (isWork) return;
    if (engine::NavAgent* ai = _ai.get()) ai->setEnabled(true);
    if (BreakableCar* car = BreakableCar::FindBreakCar(gameObject().scene())) {
        isWork = true;
        const engine::Ref<BreakableCar> target(car);
        (car->Kind() == CarKind::ClosedCourse ? _Car2 : _Car3) = target;
        const engine::Ref<Maintainer> self(this);
        // Mechanic and car are both looked up again on arrival, since either can vanish during the
        // walk.
        callback.emplace_back([self, target] {
            if (Maintainer* m = self.get()) m->RepairAt(target);
        });
        car->isWaitingRepair = true;
        Play("runandtool");
        Go(car->Position());
        return;
    }
    // Already at his seat, he only needs the sitting pose, so no walk is queued.
    if (!isOutSide) {
        PlayIdleAnim();
        return;
    }
    const engine::Ref<Maintainer> self(this);
    callback.emplace_back([self] {
        if (Maintainer* m = self.get()) m->ComeHome();
    });
    Play("idle1");
    if (engine::ClipPlayer* anim = m_Anim.get()) anim->crossFade("runandtool");
    Go(pos);
}

float Maintainer::RepairDuration() const
{
    const Carage_Chair* chair = Carage_Chair::Instance.get();
    const int property = chair && chair->data ? chair->data->GetCurPropertyWithLink(8) : 0;
    // A missing chair or a property of 0 falls back to 360; a buff 13 of 25 then cuts it to 270.
    const float base = property == 0 ? kDefaultRepairTime : static_cast<float>(property);
    return UseBuff(13, base, false);
}

void Maintainer::RepairAt(const engine::Ref<BreakableCar>& target)
{
    if (engine::NavAgent* ai = _ai.get()) ai->setEnabled(false);
    BreakableCar* car = target.get();
    if (!car) {
        // The car went away on the way: look for other work from here.
        isWork = false;
        isOutSide = true;
        // isWork has to be false by now, or DoRepair would return at once; isOutSide makes it walk
        // him home if no other car is found.
        DoRepair();
        return;
    }
    Play("repair");
    car->Repairing(RepairDuration(), this);
    if (GameManager* gm = GameManager::Instance.get()) gm->DoRepairAction(&car->gameObject());
}

void Maintainer::ComeHome()
{
    // Without this reset, DoRepair with no car to mend would queue another walk home instead of
    // seating him.
    isOutSide = false;
    DoRepair();
}

void Maintainer::PlayMoneyEffect()
{
    isWork = false;
    // He is still out at the car, so a following DoRepair that finds no other one sends him home.
    isOutSide = true;
    const Carage* garage = Carage::Instance.get();
    GF::Building* building = garage ? garage->data.get() : nullptr;
    const float pay = building ? static_cast<float>(building->GetProperty(5)) : 0.f;
    // A pay of 200 with a buff 14 of 15 gives 230; without a garage or its building the pay is 0.
    const float money = UseBuff(14, pay, true);
    if (GameManager* gm = GameManager::Instance.get()) gm->AddMoney(money);
    if (auto effect = AssetManager::Instance().LoadAsset<engine::Template>("effect", "getMoney")) {
        engine::GameObject& obj = effect->instantiate(gameObject().scene(), gameObject().parent());
        obj.transform().setPosition(transform().position() + engine::Vector3{0.f, 6.5f, 0.f});
        obj.scene().destroy(obj, 3.f);
    } else {
        MyDebug::LogError("no effect \"getMoney\"");
    }
    if (Emoji* bubble = emoji.get()) bubble->AddMoney(money);
}

// Replaces the base class's clip cycle: he is put at his parent's origin, unrotated, and given the
// sitting clip, whatever m_IdleAnim holds.
void Maintainer::PlayIdleAnim()
{
    if (engine::NavAgent* ai = _ai.get()) ai->setEnabled(false);
    transform().setLocalPosition({});
    transform().setLocalEulerAngles({});
    Play("sitidle1");
}
