#pragma once

#include "stations/grounds/Machine.h"

// The road roller of the road-roller ground: dust from its drum while it rolls.
class Yaluji_Yaluji : public Machine {
public:
    Yaluji_Yaluji();

protected:
    std::vector<engine::AnimationEvent> ClipEvents() const override;
};
