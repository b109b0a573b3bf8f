#pragma once

namespace engine {

class TypeRegistry;

// Registers this folder's behaviour types for templates.
void registerInputTypes(TypeRegistry& registry);

}  // namespace engine
