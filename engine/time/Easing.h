#pragma once

#include "engine/time/TweenTypes.h"

namespace engine {

class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Eased value of t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease, Back eases leave
    // the range in between.
    static float evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
};

}  // namespace engine
