#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the stations' behaviours for templates: "Emoji".
void registerStationsTypes(engine::TypeRegistry& registry);
