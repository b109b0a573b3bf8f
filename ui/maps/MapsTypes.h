#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the map list, its rows and the cloud transition for templates.
void registerMapsTypes(engine::TypeRegistry& registry);
