#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the panel framework's behaviours for templates: "UIBase", "UIRoot", "UIManager",
// "ButtonAudio". Call once at start (or hand it to TypeRegistry::addRegistrar).
void registerUiFrameworkTypes(engine::TypeRegistry& registry);
