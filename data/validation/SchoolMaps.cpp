/*
 * Indexes the Building, Equipment and Staff tables once, in the constructor, so that later lookups
 * by name and per-map totals need no table walk. The maps hold pointers to the table rows, so the
 * LoadedContent must outlive this object. A table that is absent leaves its index empty, and
 * lookups then give null, 0 or false.
 */
#include "data/validation/SchoolMaps.h"

#include "data/DRStaff.h"
#include "data/validation/ContentFacts.h"

#include <algorithm>

namespace GF {

SchoolMaps::SchoolMaps(const LoadedContent& content)
{
    // Must run before the buildings below, whose totals look kinds up in m_kinds. On a repeated
    // name emplace keeps the first row.
    if (const auto* equipment = content.Table<DREquipment>()) {
        for (const DREquipment* row : equipment->GetAllDataRows()) {
            m_kinds.emplace(row->Name(), row);
        }
    }
    if (const auto* staff = content.Table<DRStaff>()) {
        for (const DRStaff* row : staff->GetAllDataRows()) {
            m_staffTypes.push_back(row->Type());
        }
    }
    const auto* buildings = content.Table<DRBuilding>();
    if (buildings == nullptr) {
        return;
    }
    for (const DRBuilding* row : buildings->GetAllDataRows()) {
        m_buildings.emplace(row->Name(), row);
        const std::optional<int> mapIndex = MapOfBuilding(row->Name());
        if (!mapIndex) {
            continue;
        }
        Map& map = m_maps[static_cast<std::size_t>(*mapIndex)];
        map.buildings.push_back(row);
        // With 20 points per building, one at default level 1 whose two equipments start at 1 and
        // 0 and reach 5 and 3 adds 21 to startExp and 28 to fullExp.
        map.startExp += ContentFacts::ExpPerBuilding * row->DefaultLevel();
        map.fullExp += ContentFacts::ExpPerBuilding;
        for (const DefaultEquipmentData& entry : row->Equipment().Equipments) {
            map.startExp += entry.Level;
            map.fullExp += MaxLevel(entry.Id);
            ++map.equipmentCount[entry.Id];
            // A StaffId of "0" means that the equipment needs nobody, so it makes no post.
            if (const DREquipment* kind = EquipmentKind(entry.Id); kind != nullptr && kind->StaffId() != "0") {
                ++map.staffPosts[kind->StaffId()];
            }
        }
    }
}

std::optional<int> SchoolMaps::MapOfBuilding(std::string_view name)
{
    const auto& maps = ContentFacts::MapBuildings();
    for (std::size_t i = 0; i < maps.size(); ++i) {
        // The first list holding the name wins, and its position is the index used for m_maps.
        if (std::find(maps[i].begin(), maps[i].end(), name) != maps[i].end()) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

const DRBuilding* SchoolMaps::Building(std::string_view name) const
{
    const auto it = m_buildings.find(name);
    return it == m_buildings.end() ? nullptr : it->second;
}

const DREquipment* SchoolMaps::EquipmentKind(std::string_view name) const
{
    const auto it = m_kinds.find(name);
    return it == m_kinds.end() ? nullptr : it->second;
}

int SchoolMaps::MaxLevel(std::string_view kind) const
{
    const DREquipment* row = EquipmentKind(kind);
    return row == nullptr ? 0 : static_cast<int>(row->LevelProperty().Propertys.size());
}

bool SchoolMaps::IsStaffType(std::string_view type) const
{
    return std::find(m_staffTypes.begin(), m_staffTypes.end(), type) != m_staffTypes.end();
}

}  // namespace GF
