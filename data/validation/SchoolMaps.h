#pragma once

#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "data/validation/LoadedContent.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GF {

// The three maps as the Building and Equipment tables describe them: which buildings stand on
// which map, how many equipment objects of each kind, how many staff posts of each type, and
// the experience a fresh and a fully built map have.
class SchoolMaps {
public:
    struct Map {
        std::vector<const DRBuilding*> buildings;
        std::map<std::string, int, std::less<>> equipmentCount;
        std::map<std::string, int, std::less<>> staffPosts;
        int startExp = 0;  // 20 x default level + default equipment levels, over the buildings
        int fullExp = 0;   // 20 + highest equipment levels, over the buildings
    };

    explicit SchoolMaps(const LoadedContent& content);

    const Map& Get(int mapIndex) const { return m_maps[static_cast<std::size_t>(mapIndex)]; }
    // 0..2, or nullopt for a name that is on no map.
    static std::optional<int> MapOfBuilding(std::string_view name);
    const DRBuilding* Building(std::string_view name) const;
    const DREquipment* EquipmentKind(std::string_view name) const;
    // Number of levels of the kind (0 for an unknown kind).
    int MaxLevel(std::string_view kind) const;
    bool IsStaffType(std::string_view type) const;

private:
    std::array<Map, 3> m_maps;
    std::map<std::string, const DRBuilding*, std::less<>> m_buildings;
    std::map<std::string, const DREquipment*, std::less<>> m_kinds;
    std::vector<std::string> m_staffTypes;
};

}  // namespace GF
