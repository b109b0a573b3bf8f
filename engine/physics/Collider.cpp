/*
 * Joins a collider to the current engine's physics world on enable and leaves that same world on
 * disable.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Body* Collider::attachedBody() const
{
    return gameObject().getComponentInParent<Body>();
}

void Collider::fields(FieldVisitor& v)
{
    v.field("isTrigger", m_isTrigger);
    v.field("center", m_center);
    // Counted as a change on every visit, so the next refresh takes the shape again.
    changed();
}

void Collider::onEnable()
{
    if (!Engine::hasCurrent()) return;
    m_world = &Engine::current().physics();
    m_world->addCollider(*this);
}

void Collider::onDisable()
{
    PhysicsWorld* world = m_world;
    m_world = nullptr;
    if (world) world->removeCollider(*this);
}

}  // namespace engine
