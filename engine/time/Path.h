#pragma once

#include "engine/core/Math.h"
#include "engine/time/TweenTypes.h"

#include <vector>

namespace engine {

// A path through way-points, kept as a polyline: the way-points themselves for a linear
// path, 10 samples per section of the curve for Catmull-Rom. Positions along it are taken
// by distance, so a linear ease moves at constant speed.
class Path {
public:
    static constexpr int kSamplesPerSection = 10;

    Path(const std::vector<Vector3>& wayPoints, PathType type);

    float length() const { return m_cumulative.empty() ? 0.f : m_cumulative.back(); }
    // fraction 0 is the first way-point, 1 the last; clamped.
    Vector3 pointAt(float fraction) const;
    const std::vector<Vector3>& samples() const { return m_samples; }

private:
    std::vector<Vector3> m_samples;
    std::vector<float> m_cumulative;  // distance from the start to each sample
};

}  // namespace engine
