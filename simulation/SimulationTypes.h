#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the school's behaviours (game manager, map, buildings, equipment, staff) for templates.
void registerSimulationTypes(engine::TypeRegistry& registry);
