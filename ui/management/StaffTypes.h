/*
 * Declares the call that registers the staff interface's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void registerStaffTypes(engine::TypeRegistry& registry);
