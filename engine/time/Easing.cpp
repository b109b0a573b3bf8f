/*
 * Maps tween progress to eased progress with closed formulas and keeps no state.
 */
#include "engine/time/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Four arcs of one parabola, each shifted in t and raised so that neighbours meet at height 1. At
// t = 0.5 the second applies: 7.5625 * (0.5 - 0.5455)^2 + 0.75 is about 0.766.
float outBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Easing::evaluate(Ease ease, float t, float overshoot)
{
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
    case Ease::InOutSine:
        return 0.5f * (1.f - std::cos(std::numbers::pi_v<float> * t));
    case Ease::InBack:
        return t * t * ((overshoot + 1.f) * t - overshoot);
    case Ease::OutBack: {
        // OutBack is InBack mirrored about the centre, hence u running from -1 to 0.
        const float u = t - 1.f;
        return u * u * ((overshoot + 1.f) * u + overshoot) + 1.f;
    }
    case Ease::OutBounce:
        return outBounce(t);
    }
    return t;
}

}  // namespace engine
