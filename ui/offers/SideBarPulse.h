#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
}

// The pulse of a side-bar button waiting for the player, on game time: scale 1, after 5 s four
// linear swings between 1 and 1.1 of 0.25 s each, then again. Run it as a routine of the
// button; stopping the routine leaves the part where it was, so Reset it.
class SideBarPulse {
public:
    static constexpr float kWait = 5.f;
    static constexpr float kSwing = 0.25f;
    static constexpr int kSwings = 4;
    static constexpr float kPeak = 1.1f;

    static engine::Routine Run(engine::Ref<engine::GameObject> part);
    // The scale t seconds into the swings (0 to kSwings x kSwing).
    static float ScaleAt(float t);
    static void Reset(engine::GameObject* part);
};
