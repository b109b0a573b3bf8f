#pragma once

namespace engine {
class TypeRegistry;
}

// The panels round a mini-game level: HUD, transition, and the driving course's results.
void registerPanelsTypes(engine::TypeRegistry& registry);
