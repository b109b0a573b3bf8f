#pragma once

namespace engine {
class TypeRegistry;
}

// The popups of the map events.
void registerEventPopupsTypes(engine::TypeRegistry& registry);
