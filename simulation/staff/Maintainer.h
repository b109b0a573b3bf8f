#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "simulation/facility/Staff.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class NavAgent;
}
class BreakableCar;
class Emoji;

// The garage mechanic: sits in the garage until a car calls for repair, runs to the first
// broken car no one is heading for, repairs it, is paid, and goes straight on to the next one
// or back home.
class Maintainer : public GF::Staff {
public:
    engine::Ref<engine::NavAgent> _ai;
    std::vector<std::function<void()>> callback;  // arrival actions, run once on arrival
    engine::Vector3 pos;                          // home
    bool isWork = false;
    bool isOutSide = false;
    engine::Ref<BreakableCar> _Car2;  // closed-course car of the latest repair
    engine::Ref<BreakableCar> _Car3;  // road-course car of the latest repair
    engine::Ref<Emoji> emoji;
    engine::Tween tweener;  // the latest delayed search

    // Looks for the next broken car; called by the mechanic itself and by a car after its repair.
    void DoRepair();
    // Pays for a finished repair.
    void PlayMoneyEffect();
    // Sits down at the garage equipment.
    void PlayIdleAnim() override;

    // The repair time a mechanic gives a car: the garage chair's service time (360 s when it
    // has none) lowered by the mechanic's repair buff.
    float RepairDuration() const;

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;
    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    void DelayDoRepair();
    void Go(engine::Vector3 destination);
    void RepairAt(const engine::Ref<BreakableCar>& car);
    void ComeHome();
};
