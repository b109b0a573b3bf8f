/*
 * Registers the staff and student interface classes with the engine's type registry, each under a
 * string equal to its class name, odd spelling of UISatffMarket included; renaming one side alone
 * breaks that match.
 */
#include "ui/management/StaffTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/management/StaffItem.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/management/StaffMgrItem.h"
#include "ui/management/StudentItem.h"
#include "ui/management/UISatffMarket.h"
#include "ui/management/UIStudentInfo.h"

void registerStaffTypes(engine::TypeRegistry& registry)
{
    registry.add<UISatffMarket>("UISatffMarket");
    registry.add<StaffMarketItem>("StaffMarketItem");
    registry.add<StaffItem>("StaffItem");
    registry.add<StaffMgrItem>("StaffMgrItem");
    registry.add<StudentItem>("StudentItem");
    registry.add<UIStudentInfo>("UIStudentInfo");
}
