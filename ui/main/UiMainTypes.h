#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the screens of the main layer (loading, no-network, main screen, toasts, the
// money effect) for templates.
void registerUiMainTypes(engine::TypeRegistry& registry);
