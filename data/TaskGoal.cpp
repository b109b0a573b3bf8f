/*
 * Answers goal questions by counting what the world reports at the moment of the call; the
 * yes-or-no tests compare those counts with the wanted number.
 */
#include "data/TaskGoal.h"

#include <algorithm>

namespace GF {

int TaskGoal::EquipmentsAtLevel(const ITaskWorld& world, std::string_view kind, int level)
{
    const std::vector<int> levels = world.EquipmentLevels(kind);
    // Levels 1, 3 and 5 with level 3 wanted give 2.
    return static_cast<int>(std::count_if(levels.begin(), levels.end(), [level](int l) { return l >= level; }));
}

int TaskGoal::StaffOfType(const ITaskWorld& world, std::string_view type)
{
    const std::vector<std::string> types = world.HiredStaffTypes();
    return static_cast<int>(std::count(types.begin(), types.end(), type));
}

bool TaskGoal::EquipmentsReached(const ITaskWorld& world, std::string_view kind, int level, int number)
{
    return EquipmentsAtLevel(world, kind, level) >= number;
}

bool TaskGoal::StaffReached(const ITaskWorld& world, std::string_view type, int number)
{
    return StaffOfType(world, type) >= number;
}

bool TaskGoal::BuildingBuilt(const ITaskWorld& world, std::string_view building)
{
    const std::optional<int> level = world.BuildingLevel(building);
    // An absent building fails, and so does any level other than exactly 1.
    return level && *level == 1;
}

}  // namespace GF
