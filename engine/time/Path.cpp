/*
 * Flattens way-points into samples and records the distance travelled at each, so a fraction of
 * the length can be looked up by binary search. The constructor does this work once; pointAt only
 * reads, and depends on both arrays having equal size and on distances that never fall.
 */
#include "engine/time/Path.h"

#include <algorithm>

namespace engine {
namespace {

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

}  // namespace

Path::Path(const std::vector<Vector3>& wayPoints, PathType type)
{
    const std::size_t n = wayPoints.size();
    if (type == PathType::Linear || n < 3) {
        // Two points make a straight curve either way.
        m_samples = wayPoints;
    } else {
        // Three way-points give 2 * 10 + 1 = 21 samples.
        m_samples.reserve((n - 1) * kSamplesPerSection + 1);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // The end points stand in for the missing neighbours at both ends.
            const Vector3 p0 = wayPoints[i == 0 ? 0 : i - 1];
            const Vector3 p3 = wayPoints[i + 2 < n ? i + 2 : n - 1];
            m_samples.push_back(wayPoints[i]);
            for (int s = 1; s < kSamplesPerSection; ++s)
                m_samples.push_back(catmullRom(p0, wayPoints[i], wayPoints[i + 1], p3, float(s) / kSamplesPerSection));
        }
        m_samples.push_back(wayPoints[n - 1]);
    }
    m_cumulative.reserve(m_samples.size());
    float total = 0.f;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        if (i > 0) total += Vector3::distance(m_samples[i - 1], m_samples[i]);
        m_cumulative.push_back(total);
    }
}

Vector3 Path::pointAt(float fraction) const
{
    if (m_samples.empty()) return {};
    const float total = length();
    if (total <= 0.f) return m_samples.back();
    const float d = std::clamp(fraction, 0.f, 1.f) * total;
    // With distances 0, 3 and 10, fraction 0.5 gives d = 5 and finds index 2, so the result lies
    // 2/7 of the way from sample 1 to sample 2.
    auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), d);
    if (it == m_cumulative.end()) return m_samples.back();
    const std::size_t i = static_cast<std::size_t>(it - m_cumulative.begin());  // first sample beyond d; i >= 1
    const float a = m_cumulative[i - 1];
    const float span = m_cumulative[i] - a;
    return Vector3::lerp(m_samples[i - 1], m_samples[i], span > 0.f ? (d - a) / span : 0.f);
}

}  // namespace engine
