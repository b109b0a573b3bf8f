/*
 * Declares the call that makes the ranking panels known to a type registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerRankTypes(engine::TypeRegistry& registry);
