/*
 * Ties three behaviour classes to the string names under which the registry knows them, one add
 * for each class.
 */
#include "stations/events/EventsMoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/events/AdsBoxItem.h"
#include "stations/events/PickObj.h"
#include "stations/events/Superise.h"

void registerEventsMoreTypes(engine::TypeRegistry& registry)
{
    registry.add<AdsBoxItem>("AdsBoxItem");
    registry.add<Superise>("Superise");
    registry.add<PickObj>("PickObj");
}
