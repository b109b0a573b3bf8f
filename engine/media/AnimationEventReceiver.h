#pragma once

#include "engine/core/AnimationEvent.h"

namespace engine {

// Implemented by behaviours that take clip events: the clip player calls every receiver on
// its own object with the event, and the receiver dispatches on `event.function`.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
