#pragma once

#include "data/ITaskWorld.h"

#include <string_view>

namespace GF {

// The goal tests small and big tasks share; each counts what the map has now.
class TaskGoal {
public:
    // How many equipments of the kind stand at the level or higher.
    static int EquipmentsAtLevel(const ITaskWorld& world, std::string_view kind, int level);
    // How many hired staff members are of the type.
    static int StaffOfType(const ITaskWorld& world, std::string_view type);
    // Equipments of the kind at the level or higher: at least number of them.
    static bool EquipmentsReached(const ITaskWorld& world, std::string_view kind, int level, int number);
    // Hired staff of the type: at least number of them.
    static bool StaffReached(const ITaskWorld& world, std::string_view type, int number);
    // The building exists and is built (level 1).
    static bool BuildingBuilt(const ITaskWorld& world, std::string_view building);
};

}  // namespace GF
