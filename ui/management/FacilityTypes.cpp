/*
 * Adds the facility panel and its cell to the type registry under their class names.
 */
#include "ui/management/FacilityTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/management/EquipmentItem.h"
#include "ui/management/UIEquipmentLevelUp.h"

void registerFacilityTypes(engine::TypeRegistry& registry)
{
    registry.add<UIEquipmentLevelUp>("UIEquipmentLevelUp");
    registry.add<EquipmentItem>("EquipmentItem");
}
