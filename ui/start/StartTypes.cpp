/*
 * Registers the two start popups and the calendar cell under the string names given here.
 */
#include "ui/start/StartTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/start/DailyItem.h"
#include "ui/start/UIDaily.h"
#include "ui/start/UIOffline.h"

void registerStartTypes(engine::TypeRegistry& registry)
{
    registry.add<UIOffline>("UIOffline");
    registry.add<UIDaily>("UIDaily");
    registry.add<DailyItem>("DailyItem");
}
