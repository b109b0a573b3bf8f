#pragma once

namespace engine {
class TypeRegistry;
}

// The map events and decorations.
void registerEventsTypes(engine::TypeRegistry& registry);
