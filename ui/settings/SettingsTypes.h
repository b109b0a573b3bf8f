/*
 * Declares the registration call; the registry needs only a forward declaration here.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerSettingsTypes(engine::TypeRegistry& registry);
