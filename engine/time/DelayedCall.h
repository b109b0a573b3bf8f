#pragma once

#include "engine/time/Tween.h"
#include "engine/time/TweenTypes.h"

#include <functional>

namespace engine {

// A timer on the current engine's tween manager: a tween with no target that runs `action`
// when it completes. Real time by default, so neither time scale 0 nor 2 changes its length.
// A delay of 0 runs at the next tween pass, never inside the call. Kill the returned handle
// to cancel; a killed call never runs.
class DelayedCall {
public:
    static Tween start(float seconds, std::function<void()> action, TweenTime clock = TweenTime::Real);
};

}  // namespace engine
