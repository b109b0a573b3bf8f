#pragma once

#include "stations/grounds/ClipEffect.h"

// On a dump-truck model: the load spilling from its bed.
class ZhangtucheEvent : public ClipEffect {
public:
    void Put();
    void onAnimationEvent(const engine::AnimationEvent& event) override;
};
