#pragma once

namespace engine {

class TypeRegistry;

// Registers this folder's behaviour types for templates.
void registerNavTypes(TypeRegistry& registry);

}  // namespace engine
