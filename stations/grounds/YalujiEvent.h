#pragma once

#include "stations/grounds/ClipEffect.h"

// On a road-roller model: the dust of its drum.
class YalujiEvent : public ClipEffect {
public:
    void ShowEft();
    void onAnimationEvent(const engine::AnimationEvent& event) override;
};
