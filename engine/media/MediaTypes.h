#pragma once

namespace engine {

class TypeRegistry;

// Registers this folder's behaviour types for templates.
void registerMediaTypes(TypeRegistry& registry);

}  // namespace engine
