#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class GameObject;
class Scene;

// Placement of a scene object relative to its parent. World values (position, rotation,
// lossy scale, the matrix behind transformPoint and its inverse) are worked out on the first
// read and kept until this transform or an ancestor is written or re-parented; a write marks
// the object and its descendants stale, stopping at any already stale (their descendants are
// stale too), so a chain of writes between reads costs little.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_owner; }
    Transform* parent() const;

    Vector3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vector3 p)
    {
        m_localPosition = p;
        invalidate();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void setLocalRotation(Quaternion q);
    // The authored angles are kept so a template round trip gives back what was written; a
    // rotation set as a quaternion gets its angles worked out only when they are asked for.
    Vector3 localEulerAngles() const;
    void setLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return m_localScale; }
    void setLocalScale(Vector3 s)
    {
        m_localScale = s;
        invalidate();
    }

    Vector3 position() const { return world().position; }
    void setPosition(Vector3 world);
    Quaternion rotation() const { return world().rotation; }
    void setRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    Vector3 lossyScale() const { return world().scale; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 transformPoint(Vector3 local) const { return world().toWorld.apply(local); }
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }

    void translate(Vector3 worldDelta) { setPosition(position() + worldDelta); }
    void rotate(Vector3 localEulerDegrees) { setLocalRotation(m_localRotation * Quaternion::euler(localEulerDegrees)); }
    void lookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

    // Changes whenever the world placement may have changed since the last read: a write to
    // this transform or an ancestor's, or a new parent anywhere up the chain. Reading it brings
    // the world values up to date, so the next change is certain to move it.
    uint32_t changeCount() const
    {
        world();
        return m_changes;
    }

private:
    friend class Scene;

    // x' = linear * x + translation; the linear part's columns are the rotated, scaled axes.
    struct Affine {
        Vector3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1}, t;
        Vector3 apply(Vector3 v) const { return t + c0 * v.x + c1 * v.y + c2 * v.z; }
        Vector3 applyLinear(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
        Affine then(const Affine& inner) const  // this * inner
        {
            return {applyLinear(inner.c0), applyLinear(inner.c1), applyLinear(inner.c2), apply(inner.t)};
        }
    };
    struct World {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        Affine toWorld;
    };

    const World& world() const
    {
        if (!(m_state & kWorldValid)) computeWorld();
        return m_world;
    }
    void computeWorld() const;
    const Affine& toLocal() const;
    // Marks this transform and its descendants stale; the scene calls it on re-parenting.
    void invalidate();

    static constexpr uint8_t kWorldValid = 1;
    static constexpr uint8_t kInverseValid = 2;

    GameObject* m_owner;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    mutable Vector3 m_localEuler;
    Vector3 m_localScale = Vector3::one();
    mutable bool m_eulerStale = false;
    mutable uint8_t m_state = 0;
    uint32_t m_changes = 0;
    mutable World m_world;
    mutable Affine m_toLocal;
};

}  // namespace engine
