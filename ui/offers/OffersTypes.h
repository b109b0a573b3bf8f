/*
 * Declares the function that enters the offer types in a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerOffersTypes(engine::TypeRegistry& registry);
