/*
 * Moves an object by its velocities and signs it up with the physics world while it is enabled.
 * One counter shared by all bodies rises on every creation, destruction, enable and disable, so a
 * saved value shows whether the set may have changed.
 */
#include "engine/physics/Body.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {
namespace {

uint64_t g_bodyEpoch = 1;

}  // namespace

Body::Body() { ++g_bodyEpoch; }

Body::~Body() { ++g_bodyEpoch; }

uint64_t Body::epoch() { return g_bodyEpoch; }

void Body::fields(FieldVisitor& v)
{
    v.field("isKinematic", m_isKinematic);
    v.field("velocity", m_velocity);
    v.field("angularVelocity", m_angularVelocity);
}

void Body::integrate(float dt)
{
    Transform& t = transform();
    if (m_velocity.sqrLength() > 0.f) t.setPosition(t.position() + m_velocity * dt);
    const float rate = m_angularVelocity.length();
    if (rate > 0.f) {
        // The rate is in degrees, so 90 per second over 0.02 s turns 1.8 degrees. Multiplying on
        // the left applies the turn about the world axis.
        Quaternion q = Quaternion::angleAxis(rate * dt, m_angularVelocity) * t.rotation();
        // Renormalised so that many small turns do not drift off unit length.
        const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        t.setRotation({q.x / n, q.y / n, q.z / n, q.w / n});
    }
}

void Body::onEnable()
{
    ++g_bodyEpoch;
    if (!Engine::hasCurrent()) return;
    m_world = &Engine::current().physics();
    m_world->addBody(*this);
}

void Body::onDisable()
{
    ++g_bodyEpoch;
    PhysicsWorld* world = m_world;
    // Stays null when enabling found no current engine, and then there is nothing to leave.
    m_world = nullptr;
    if (world) world->removeBody(*this);
}

}  // namespace engine
