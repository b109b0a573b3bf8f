#include "ui/management/StaffTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/management/UISatffMarket.h"

void registerStaffTypes(engine::TypeRegistry& registry)
{
    registry.add<UISatffMarket>("UISatffMarket");
    registry.add<StaffMarketItem>("StaffMarketItem");
}
