/*
 * Declares the one call that registers the task panel's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerTaskPanelTypes(engine::TypeRegistry& registry);
