#pragma once

namespace engine {
class TypeRegistry;
}

// The hub, its cards and tiles, the heart panel and the mini-game panels nothing opens.
void registerHubTypes(engine::TypeRegistry& registry);
