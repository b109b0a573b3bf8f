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
    m_localEuler = q.eulerAngles();
}

void Transform::setLocalEulerAngles(Vector3 degrees)
{
    m_localEuler = degrees;
    m_localRotation = Quaternion::euler(degrees);
}

Vector3 Transform::position() const
{
    const Transform* p = parent();
    return p ? p->transformPoint(m_localPosition) : m_localPosition;
}

void Transform::setPosition(Vector3 world)
{
    const Transform* p = parent();
    m_localPosition = p ? p->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const
{
    const Transform* p = parent();
    return p ? p->rotation() * m_localRotation : m_localRotation;
}

void Transform::setRotation(Quaternion world)
{
    const Transform* p = parent();
    setLocalRotation(p ? p->rotation().inverse() * world : world);
}

Vector3 Transform::lossyScale() const
{
    const Transform* p = parent();
    return p ? Vector3::scale(p->lossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::transformPoint(Vector3 local) const
{
    const Vector3 inParent = m_localPosition + m_localRotation * Vector3::scale(m_localScale, local);
    const Transform* p = parent();
    return p ? p->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const
{
    const Transform* p = parent();
    const Vector3 inParent = p ? p->inverseTransformPoint(world) : world;
    const Vector3 unrotated = m_localRotation.inverse() * (inParent - m_localPosition);
    auto safeDiv = [](float v, float s) { return s != 0.f ? v / s : 0.f; };
    return {safeDiv(unrotated.x, m_localScale.x), safeDiv(unrotated.y, m_localScale.y),
            safeDiv(unrotated.z, m_localScale.z)};
}

void Transform::lookAt(Vector3 worldTarget, Vector3 up)
{
    const Vector3 dir = worldTarget - position();
    if (dir.sqrLength() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(dir, up));
}

}  // namespace engine
