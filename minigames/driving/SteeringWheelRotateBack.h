#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SteeringWheel;

// Turns the released steering wheel back to centre, then switches itself off.
class SteeringWheelRotateBack : public engine::Behaviour {
public:
    engine::Ref<SteeringWheel> steeringWheel;

    void fields(engine::FieldVisitor& v) override;

protected:
    void update() override;
};
