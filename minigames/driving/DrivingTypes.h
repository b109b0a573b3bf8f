#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the driving course's behaviours for templates.
void registerDrivingTypes(engine::TypeRegistry& registry);
