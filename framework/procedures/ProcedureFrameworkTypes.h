#pragma once

namespace engine {
class TypeRegistry;
}

namespace GF {

// Registers the entry object's behaviours for the launch scene template: "GameEntry" and the
// framework services it reaches ("BaseComponent", "EventComponent", "ConfigComponent",
// "DataTableComponent", "ResourceComponent", "ProcedureComponent", "FrameworkComponent").
// Call once at start (or hand it to TypeRegistry::addRegistrar).
void registerProcedureFrameworkTypes(engine::TypeRegistry& registry);

}  // namespace GF
