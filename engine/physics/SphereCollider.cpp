/*
 * Turns a sphere collider and its transform into a world-space sphere, and visits its radius after
 * the base collider's fields.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/FieldVisitor.h"

#include <cmath>

namespace engine {

WorldShape SphereCollider::worldShape() const
{
    const Transform& t = transform();
    const Vector3 s = t.lossyScale();
    // The absolute values let a mirrored axis count in full: scale (-3, 1, 2) gives k = 3, so
    // radius 0.5 becomes 1.5.
    const float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return WorldShape::sphere(t.transformPoint(center()), radius() * k);
}

void SphereCollider::fields(FieldVisitor& v)
{
    Collider::fields(v);
    v.field("radius", m_radius);
}

}  // namespace engine
