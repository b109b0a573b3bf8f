/*
 * While enabled, brings the steering wheel's `rotation` back to zero at
 * spinBackToCenterPositionSpeed degrees per second, and keeps its own transform, `axis` and the
 * yaw of the controller's first two wheels in step with it. SteeringWheel enables it on release
 * and disables it when a press starts the car.
 */
#include "minigames/driving/SteeringWheelRotateBack.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "minigames/driving/GameControl.h"
#include "minigames/driving/SteeringWheel.h"

void SteeringWheelRotateBack::fields(engine::FieldVisitor& v)
{
    v.field("steeringWheel", steeringWheel);
}

void SteeringWheelRotateBack::update()
{
    SteeringWheel* wheel = steeringWheel.get();
    if (!wheel) return;
    const float s = static_cast<float>(wheel->spinBackToCenterPositionSpeed) *
                    engine::Engine::current().time().deltaTime();
    if (wheel->rotation < 0.f) {
        wheel->rotation += s;
        transform().setEulerAngles({0.f, 0.f, -wheel->rotation});
    }
    if (wheel->rotation > 0.f) {
        wheel->rotation -= s;
        transform().setEulerAngles({0.f, 0.f, -wheel->rotation});
    }
    // Less than one step from zero counts as centred, or the wheel would swing about zero. At
    // speed 500 and a 0.02 s frame a step is 10: 14 drops to 4, which snaps to 0.
    if (-s < wheel->rotation && wheel->rotation < s) {
        wheel->rotation = 0.f;
        transform().setEulerAngles({0.f, 0.f, 0.f});
        setEnabled(false);
    }
    SteeringWheel::axis = wheel->returnValue / wheel->maxAngle * wheel->rotation;
    GameControl* control = GameControl::Instance.get();
    if (!control) return;
    const float turn = wheel->maxAngle / 3.f * SteeringWheel::axis;
    for (std::size_t i = 0; i < control->wheels.size() && i < 2; ++i)
        if (control->wheels[i]) control->wheels[i]->transform().setLocalEulerAngles({0.f, turn, 0.f});
}
