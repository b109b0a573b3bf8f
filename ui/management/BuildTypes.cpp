/*
 * Adds the build, statistics and subject-unlock classes to the type registry under their class
 * names, the text by which templates find them, so a string and its templates must change
 * together.
 */
#include "ui/management/BuildTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/management/BuildingItem.h"
#include "ui/management/StatisticItem.h"
#include "ui/management/UIBuild.h"
#include "ui/management/UIBuildStatistics.h"
#include "ui/management/UISubjectUnlock.h"

void registerBuildTypes(engine::TypeRegistry& registry)
{
    registry.add<UIBuild>("UIBuild");
    registry.add<UIBuildStatistics>("UIBuildStatistics");
    registry.add<BuildingItem>("BuildingItem");
    registry.add<StatisticItem>("StatisticItem");
    registry.add<UISubjectUnlock>("UISubjectUnlock");
}
