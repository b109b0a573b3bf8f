/*
 * Plain data for one animation clip: its length, whether it loops and the events to fire during
 * playback.
 */
#pragma once

#include "engine/core/AnimationEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationClip {
    static constexpr std::string_view kind = "anim";
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
};

}  // namespace engine
