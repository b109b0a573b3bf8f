#pragma once

namespace engine {
class TypeRegistry;
}

// The exam panels: dispatch, result and the transition screen.
void registerExamTypes(engine::TypeRegistry& registry);
