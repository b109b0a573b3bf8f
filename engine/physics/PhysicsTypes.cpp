#include "engine/physics/PhysicsTypes.h"

namespace engine {

void registerPhysicsTypes(TypeRegistry& /*registry*/) {}

}  // namespace engine
