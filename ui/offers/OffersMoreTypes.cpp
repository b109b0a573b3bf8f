/*
 * Enters five offer types in the registry under their class names; registerOffersTypes enters the
 * same five under the same strings, so a changed name concerns both.
 */
#include "ui/offers/OffersMoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/offers/RepairItem.h"
#include "ui/offers/TemporaryItem.h"
#include "ui/offers/UIAds.h"
#include "ui/offers/UIRepair.h"
#include "ui/offers/UITemporary.h"

void registerOffersMoreTypes(engine::TypeRegistry& registry)
{
    registry.add<UIAds>("UIAds");
    registry.add<UITemporary>("UITemporary");
    registry.add<TemporaryItem>("TemporaryItem");
    registry.add<UIRepair>("UIRepair");
    registry.add<RepairItem>("RepairItem");
}
