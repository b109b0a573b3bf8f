/*
 * Declares the call that adds this kit's types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerUiKitTypes(engine::TypeRegistry& registry);
