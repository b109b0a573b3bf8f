/*
 * Adds the box collider, sphere collider and body to the type registry by name; the abstract
 * Collider is left out.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void registerPhysicsTypes(TypeRegistry& registry)
{
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<Body>("Body");
}

}  // namespace engine
