#pragma once

#include "engine/core/Behaviour.h"

// A behaviour whose start and per-frame steps do nothing.
class EventTrigger : public engine::Behaviour {
protected:
    void start() override {}
    void update() override {}
};
