/*
 * Keeps a transform's local values and derives its world matrix, rotation, scale and inverse from
 * them on demand. Reads climb to the parent first, so a transform with valid world values has
 * ancestors that are valid too. Writes go the other way: they store a local value, then
 * invalidate() clears the cached state down the tree. World-space setters convert their argument
 * into the parent's space and go through the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const
{
    GameObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalRotation(Quaternion q)
{
    m_localRotation = q;
    m_eulerStale = true;
    invalidate();
}

Vector3 Transform::localEulerAngles() const
{
    if (m_eulerStale) {
        m_localEuler = m_localRotation.eulerAngles();
        m_eulerStale = false;
    }
    return m_localEuler;
}

void Transform::setLocalEulerAngles(Vector3 degrees)
{
    // Angles are stored as given, so 450 degrees reads back as 450, not as an equivalent angle
    // derived from the quaternion.
    m_localEuler = degrees;
    m_eulerStale = false;
    m_localRotation = Quaternion::euler(degrees);
    invalidate();
}

void Transform::invalidate()
{
    // A stale transform has only stale descendants: nothing below it was read since.
    if (!(m_state & kWorldValid)) return;
    // Clears the inverse bit along with the world bit. The count below moves once per
    // valid-to-stale change: three writes with no read between them add 1, not 3.
    m_state = 0;
    ++m_changes;
    for (std::size_t i = 0, n = m_owner->childCount(); i < n; ++i)
        if (GameObject* c = m_owner->child(i)) c->transform().invalidate();
}

namespace {

// The rotation's matrix columns: where it turns the x, y and z axes.
void axesOf(Quaternion q, Vector3& x, Vector3& y, Vector3& z)
{
    // These formulas hold for a unit quaternion; another length would distort the axes.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    x = {1.f - 2.f * (yy + zz), 2.f * (xy + wz), 2.f * (xz - wy)};
    y = {2.f * (xy - wz), 1.f - 2.f * (xx + zz), 2.f * (yz + wx)};
    z = {2.f * (xz + wy), 2.f * (yz - wx), 1.f - 2.f * (xx + yy)};
}

}  // namespace

void Transform::computeWorld() const
{
    Affine local;
    axesOf(m_localRotation, local.c0, local.c1, local.c2);
    local.c0 *= m_localScale.x;
    local.c1 *= m_localScale.y;
    local.c2 *= m_localScale.z;
    local.t = m_localPosition;
    if (const Transform* p = parent()) {
        const World& above = p->world();
        m_world.toWorld = above.toWorld.then(local);
        m_world.rotation = above.rotation * m_localRotation;
        // Scales multiply per axis, ignoring rotation; under a rotated, unevenly scaled chain only
        // the matrix holds the exact shape.
        m_world.scale = Vector3::scale(above.scale, m_localScale);
    } else {
        m_world.toWorld = local;
        m_world.rotation = m_localRotation;
        m_world.scale = m_localScale;
    }
    m_world.position = m_world.toWorld.t;
    m_state = kWorldValid;
}

const Transform::Affine& Transform::toLocal() const
{
    // The world bit must be set before an inverse is cached, because invalidate() returns early
    // without it and would leave an old inverse marked valid.
    world();
    if (m_state & kInverseValid) return m_toLocal;
    // The inverse of scale-rotate-translate, with a zero scale giving 0 on its axis.
    auto safeInv = [](float s) { return s != 0.f ? 1.f / s : 0.f; };
    const Vector3 inv{safeInv(m_localScale.x), safeInv(m_localScale.y), safeInv(m_localScale.z)};
    // The inverse turn's matrix is the turn's transposed.
    Vector3 ax, ay, az;
    axesOf(m_localRotation, ax, ay, az);
    Affine local;
    local.c0 = Vector3::scale(inv, {ax.x, ay.x, az.x});
    local.c1 = Vector3::scale(inv, {ax.y, ay.y, az.y});
    local.c2 = Vector3::scale(inv, {ax.z, ay.z, az.z});
    local.t = -local.applyLinear(m_localPosition);
    const Transform* p = parent();
    // The parent's inverse applies first, then this one: world to parent space, then parent to
    // local.
    m_toLocal = p ? local.then(p->toLocal()) : local;
    m_state |= kInverseValid;
    return m_toLocal;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const { return toLocal().apply(world); }

void Transform::setPosition(Vector3 world)
{
    const Transform* p = parent();
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = 14 * 0.5 - 5
    // = 2.
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quaternion world)
{
    const Transform* p = parent();
    setLocalRotation(p ? p->rotation().inverse() * world : world);
}

void Transform::lookAt(Vector3 worldTarget, Vector3 up)
{
    const Vector3 dir = worldTarget - position();
    // Targets closer than about 1e-6 units give no usable direction, so the rotation stays as it
    // is.
    if (dir.sqrLength() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(dir, up));
}

}  // namespace engine
