#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

// Makes its object's colliders (and those below it) a moving body. Each physics step the
// object moves by its velocity and turns by its angular velocity; nothing pushes it back,
// since the game needs contacts reported, never resolved. Writing the transform directly
// moves it as well. Colliders of one body never raise events with each other.
class Body : public Behaviour {
public:
    Body();
    ~Body() override;

    // Counts every time a body appears, starts or stops running, or goes: which colliders
    // belong to a running body may have changed.
    static uint64_t epoch();

    // Kept for content that says how a body is meant to move; with no collision response
    // every body moves the same way.
    bool isKinematic() const { return m_isKinematic; }
    void setKinematic(bool kinematic) { m_isKinematic = kinematic; }
    // World units per second.
    Vector3 velocity() const { return m_velocity; }
    void setVelocity(Vector3 v) { m_velocity = v; }
    // Degrees per second about a world axis: direction is the axis, length the rate.
    Vector3 angularVelocity() const { return m_angularVelocity; }
    void setAngularVelocity(Vector3 w) { m_angularVelocity = w; }

    void fields(FieldVisitor& v) override;

    // Called by the physics step.
    void integrate(float dt);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool m_isKinematic = false;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    PhysicsWorld* m_world = nullptr;
};

}  // namespace engine
