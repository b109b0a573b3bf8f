/*
 * Ties nine behaviour classes to the string names under which the registry knows them, one add for
 * each class.
 */
#include "stations/events/EventsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/events/AdsBoxItem.h"
#include "stations/events/Fountain.h"
#include "stations/events/GodMan.h"
#include "stations/events/Lion.h"
#include "stations/events/LockAnim.h"
#include "stations/events/PickObj.h"
#include "stations/events/SaleMachine.h"
#include "stations/events/SpeedUpObj.h"
#include "stations/events/Superise.h"

void registerEventsTypes(engine::TypeRegistry& registry)
{
    registry.add<GodMan>("GodMan");
    registry.add<SaleMachine>("SaleMachine");
    registry.add<LockAnim>("LockAnim");
    registry.add<SpeedUpObj>("SpeedUpObj");
    registry.add<Lion>("Lion");
    registry.add<Fountain>("Fountain");
    // registerEventsMoreTypes adds this name and the next two as well, with the same classes, so a
    // rename must be made in both functions.
    registry.add<AdsBoxItem>("AdsBoxItem");
    registry.add<Superise>("Superise");
    registry.add<PickObj>("PickObj");
}
