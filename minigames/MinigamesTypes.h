#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the mini-games' behaviours for templates.
void registerMinigamesTypes(engine::TypeRegistry& registry);
