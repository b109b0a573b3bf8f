#pragma once

namespace engine {
class TypeRegistry;
}

// Registers "AudioManager" for templates. Call once at start (or hand it to
// TypeRegistry::addRegistrar).
void registerAudioFrameworkTypes(engine::TypeRegistry& registry);
