#include "data/TaskGoal.h"

#include <algorithm>

namespace GF {

bool TaskGoal::EquipmentsReached(const ITaskWorld& world, std::string_view kind, int level, int number)
{
    const std::vector<int> levels = world.EquipmentLevels(kind);
    const auto count = std::count_if(levels.begin(), levels.end(), [level](int l) { return l >= level; });
    return count >= number;
}

bool TaskGoal::StaffReached(const ITaskWorld& world, std::string_view type, int number)
{
    const std::vector<std::string> types = world.HiredStaffTypes();
    const auto count = std::count(types.begin(), types.end(), type);
    return count >= number;
}

bool TaskGoal::BuildingBuilt(const ITaskWorld& world, std::string_view building)
{
    const std::optional<int> level = world.BuildingLevel(building);
    return level && *level == 1;
}

}  // namespace GF
