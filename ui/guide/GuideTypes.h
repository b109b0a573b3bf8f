/*
 * Declares the guide registration, with the registry type only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerGuideTypes(engine::TypeRegistry& registry);
