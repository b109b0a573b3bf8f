/*
 * Builds a box collider's world shape from its transform, halving size times lossy scale for the
 * half extents, and shows its size to field visitors after the base fields.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

WorldShape BoxCollider::worldShape() const
{
    const Transform& t = transform();
    const Quaternion r = t.rotation();
    const Vector3 axes[3] = {r * Vector3::right(), r * Vector3::up(), r * Vector3::forward()};
    const Vector3 half = Vector3::scale(t.lossyScale(), size()) * 0.5f;
    return WorldShape::box(t.transformPoint(center()), axes, half);
}

void BoxCollider::fields(FieldVisitor& v)
{
    Collider::fields(v);
    v.field("size", m_size);
}

}  // namespace engine
