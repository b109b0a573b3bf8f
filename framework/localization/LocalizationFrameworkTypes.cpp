/*
 * Ties each localization behaviour class to the name that templates use, so renaming one here
 * breaks those templates.
 */
#include "framework/localization/LocalizationFrameworkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/localization/LocalizationHelp.h"
#include "framework/localization/NoStaff.h"

void registerLocalizationFrameworkTypes(engine::TypeRegistry& registry)
{
    registry.add<LocalizationHelp>("LocalizationHelp");
    registry.add<NoStaff>("NoStaff");
}
