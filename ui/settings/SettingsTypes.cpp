/*
 * Adds four component types to the type registry, each under a string that matches its class name
 * exactly.
 */
#include "ui/settings/SettingsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/settings/TestSc.h"
#include "ui/settings/UIGM.h"
#include "ui/settings/UISeting.h"
#include "ui/settings/UIShop.h"

void registerSettingsTypes(engine::TypeRegistry& registry)
{
    registry.add<UISeting>("UISeting");
    registry.add<UIShop>("UIShop");
    registry.add<UIGM>("UIGM");
    registry.add<TestSc>("TestSc");
}
