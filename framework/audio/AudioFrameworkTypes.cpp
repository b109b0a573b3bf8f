/*
 * Adds AudioManager to the given registry under its own class name.
 */
#include "framework/audio/AudioFrameworkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/audio/AudioManager.h"

void registerAudioFrameworkTypes(engine::TypeRegistry& registry) { registry.add<AudioManager>("AudioManager"); }
