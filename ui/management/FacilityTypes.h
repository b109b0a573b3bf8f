#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the facility panel and its equipment cell for templates.
void registerFacilityTypes(engine::TypeRegistry& registry);
