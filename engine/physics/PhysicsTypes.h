#pragma once

namespace engine {

class TypeRegistry;

// Registers this folder's behaviour types for templates.
void registerPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
