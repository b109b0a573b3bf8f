#pragma once

#include "engine/core/Behaviour.h"

// Spins a wheel model with the car's speed and gear.
class WheelsControl : public engine::Behaviour {
protected:
    void update() override;
};
