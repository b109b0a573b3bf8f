#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A parking sensor on the car: while the sensors are live it looks along its right axis for
// the parking target carrying its own tag; the car is parked when its first two sensors see.
class RayScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> chewei;
    bool isInFinish = false;

    void fields(engine::FieldVisitor& v) override;

protected:
    void update() override;

private:
    void CheckWin();
};
