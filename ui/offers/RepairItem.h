#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/kit/SideBarPulse.h"
#include "ui/kit/SideBarSlide.h"

#include <vector>

namespace engine {
class GameObject;
}

// The side-bar button that is out while the maintainer repairs cars (the game manager's
// DoRepair and Repaird); a tap moves the camera to the car whose repair started first.
class RepairItem : public engine::Behaviour {
public:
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

    SideBarSlide m_slide;
    SideBarPulse m_pulse;
};
