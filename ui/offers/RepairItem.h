#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "engine/time/Tween.h"

#include <vector>

namespace engine {
class GameObject;
}

// The side-bar button that is out while the maintainer repairs cars (the game manager's
// DoRepair and Repaird); a tap moves the camera to the car whose repair started first.
class RepairItem : public engine::Behaviour {
public:
    static constexpr float kSlide = 280.f;

    // Cars under repair, in the order their repairs started.
    std::vector<engine::Ref<engine::GameObject>> _objCars;
    // The part that pulses.
    engine::Ref<engine::GameObject> transBg;
    bool isShow = false;

    void Show(engine::GameObject* car);
    void Hide(engine::GameObject* car);
    void OnClick();

    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::GameObject* Holder() const;

    engine::Tween m_slide;
    engine::RoutineHandle m_pulse;
};
