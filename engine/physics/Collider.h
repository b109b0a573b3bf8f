#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/WorldShape.h"

#include <cstdint>

namespace engine {

class Body;
class PhysicsWorld;

// A shape on a scene object that ray casts meet and that raises trigger and contact events.
// It takes part while it is enabled and its object is active in the hierarchy; its layer is
// the object's layer. It belongs to the nearest Body on its object or an ancestor, if any.
class Collider : public Behaviour {
public:
    bool isTrigger() const { return m_isTrigger; }
    void setTrigger(bool trigger)
    {
        m_isTrigger = trigger;
        changed();
    }
    // Offset of the shape in the object's local space.
    Vector3 center() const { return m_center; }
    void setCenter(Vector3 c)
    {
        m_center = c;
        changed();
    }
    int layer() const { return gameObject().layer(); }

    // The nearest Body on this object or above it, whether it is running or not.
    Body* attachedBody() const;
    // The shape where the transform puts it now (rotation and scale applied).
    virtual WorldShape worldShape() const = 0;

    void fields(FieldVisitor& v) override;

protected:
    // Tells the world the shape or the trigger flag may differ from what it last took.
    void changed() { ++m_revision; }
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    bool m_isTrigger = false;
    Vector3 m_center;
    PhysicsWorld* m_world = nullptr;  // the world it joined, so it leaves the same one
    uint64_t m_serial = 0;            // join order in that world; orders events and ties
    int m_slot = -1;                  // its place in that world
    uint32_t m_revision = 0;
};

}  // namespace engine
