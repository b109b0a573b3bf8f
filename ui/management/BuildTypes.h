#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the build panel, the buildings and statistics panel with its rows, and the
// subject-unlocked dialog for templates.
void registerBuildTypes(engine::TypeRegistry& registry);
