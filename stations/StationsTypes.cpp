#include "stations/StationsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/Emoji.h"

void registerStationsTypes(engine::TypeRegistry& registry) { registry.add<Emoji>("Emoji"); }
