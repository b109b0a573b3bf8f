#pragma once

namespace engine {

class TypeRegistry;

// Registers this folder's behaviour types for templates.
void registerCameraTypes(TypeRegistry& registry);

}  // namespace engine
