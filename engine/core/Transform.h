#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent. World values are derived on demand
// from the parent chain, so re-parenting never leaves a stale cache behind.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}

    GameObject& gameObject() const { return *m_owner; }
    Transform* parent() const;

    Vector3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vector3 p) { m_localPosition = p; }
    Quaternion localRotation() const { return m_localRotation; }
    void setLocalRotation(Quaternion q);
    // The authored angles are kept so a template round trip gives back what was written.
    Vector3 localEulerAngles() const { return m_localEuler; }
    void setLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return m_localScale; }
    void setLocalScale(Vector3 s) { m_localScale = s; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

    void translate(Vector3 worldDelta) { setPosition(position() + worldDelta); }
    void rotate(Vector3 localEulerDegrees) { setLocalRotation(m_localRotation * Quaternion::euler(localEulerDegrees)); }
    void lookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

private:
    GameObject* m_owner;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localEuler;
    Vector3 m_localScale = Vector3::one();
};

}  // namespace engine
