#pragma once

#include "stations/grounds/ClipEffect.h"

// On a loader model: the dust of its bucket.
class ZhangzaijiEvent : public ClipEffect {
public:
    void ShowEft();
    void onAnimationEvent(const engine::AnimationEvent& event) override;
};
