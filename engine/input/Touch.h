#pragma once

#include "engine/core/Math.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// One finger as the game sees it in this frame. Screen pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;   // moved since the previous frame
    Vector2 pressPosition;   // where it went down
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
