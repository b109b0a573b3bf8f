/*
 * Answers the task goals' questions by reading the game manager and the current map at the moment
 * of each call. It keeps no copy, so goals see the live values and the object needs no update when
 * the map changes. Without a manager the counters read 0; without a map, lookups come back empty.
 */
#include "simulation/LiveTaskWorld.h"

#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"

namespace {

const GameManager* Manager() { return GameManager::Instance.get(); }
const GF::Map* CurrentMap() { return GF::Map::Instance.get(); }

}  // namespace

int LiveTaskWorld::MiniGameTimes() const { return Manager() ? Manager()->MiniGameTimes : 0; }
int LiveTaskWorld::BigMiniGameTimes() const { return Manager() ? Manager()->BigMiniGameTimes : 0; }
int LiveTaskWorld::TestTimes() const { return Manager() ? Manager()->TestTimes : 0; }
int LiveTaskWorld::TotalStudentCount() const { return Manager() ? Manager()->TotalStudentCount() : 0; }
int LiveTaskWorld::GraduateStudentCount() const { return Manager() ? Manager()->GraduateStudentCount() : 0; }
int LiveTaskWorld::GetStarCount() const { return Manager() ? Manager()->GetStarCount() : 0; }
float LiveTaskWorld::EarnMonry() const { return Manager() ? Manager()->EarnMonry : 0.f; }

// No value means the map or the building is absent, which a caller can tell apart from a building
// at level 0.
std::optional<int> LiveTaskWorld::BuildingLevel(std::string_view building) const
{
    const GF::Map* map = CurrentMap();
    const GF::Building* found = map ? map->FindBuilding(building) : nullptr;
    if (!found) return std::nullopt;
    return found->Level;
}

std::optional<float> LiveTaskWorld::BuildingProgress(std::string_view building) const
{
    const GF::Map* map = CurrentMap();
    const GF::Building* found = map ? map->FindBuilding(building) : nullptr;
    if (!found) return std::nullopt;
    return found->GetProgress();
}

// One entry per piece of equipment, duplicates kept, so a goal can count how many have reached a
// level.
std::vector<int> LiveTaskWorld::EquipmentLevels(std::string_view kind) const
{
    std::vector<int> levels;
    if (const GF::Map* map = CurrentMap())
        for (const GF::Equipment* equipment : map->GetEquipments(kind)) levels.push_back(equipment->Level);
    return levels;
}

// One entry per living staff member: two of the same type appear twice. References to staff who
// are gone are skipped.
std::vector<std::string> LiveTaskWorld::HiredStaffTypes() const
{
    std::vector<std::string> types;
    if (const GF::Map* map = CurrentMap())
        for (const auto& staff : map->Staffs)
            if (staff) types.push_back(staff->SD.Type);
    return types;
}
