/*
 * Declares the registration call; the forward declaration spares includers the registry's header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerStartTypes(engine::TypeRegistry& registry);
