#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

// A collider's shape placed in the world for one query: an oriented box or a sphere.
// Computed from the transform each time, so it is never stale.
class WorldShape {
public:
    static WorldShape box(Vector3 centre, const Vector3 (&axes)[3], Vector3 halfExtents);
    static WorldShape sphere(Vector3 centre, float radius);

    bool isSphere() const { return m_sphere; }
    Vector3 centre() const { return m_centre; }
    Vector3 axis(int i) const { return m_axes[i]; }
    Vector3 halfExtents() const { return m_half; }
    float radius() const { return m_radius; }

    // Axis-aligned bounds, for the sweep that pairs candidates.
    Vector3 boundsMin() const { return m_centre - m_extent; }
    Vector3 boundsMax() const { return m_centre + m_extent; }

    // Touching surfaces count as overlapping.
    bool overlaps(const WorldShape& other) const;
    // Strictly inside: a point on the surface is not.
    bool containsStrictly(Vector3 p) const;
    // Distance along a unit direction to where the ray enters the shape, within maxDistance.
    // A ray that starts inside never enters, so it gets nothing.
    std::optional<float> raycast(Vector3 origin, Vector3 unitDirection, float maxDistance) const;

private:
    Vector3 closestPoint(Vector3 p) const;  // boxes only
    Vector3 toLocal(Vector3 p) const;

    bool m_sphere = false;
    Vector3 m_centre;
    Vector3 m_axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 m_half;
    float m_radius = 0.f;
    Vector3 m_extent;
};

}  // namespace engine
