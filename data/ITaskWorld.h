#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GF {

// What a task goal asks of the running game: the game manager's counters and the current map's
// buildings, equipment and hired staff. The game manager implements it; tests use a fake.
class ITaskWorld {
public:
    virtual ~ITaskWorld() = default;

    virtual int MiniGameTimes() const = 0;
    virtual int BigMiniGameTimes() const = 0;
    virtual int TestTimes() const = 0;
    virtual int TotalStudentCount() const = 0;
    virtual int GraduateStudentCount() const = 0;
    virtual int GetStarCount() const = 0;
    virtual float EarnMonry() const = 0;

    // Level of the building with that key, nullopt when the map has no such building.
    virtual std::optional<int> BuildingLevel(std::string_view building) const = 0;
    // GF::Building::GetProgress of that building, nullopt when there is none.
    virtual std::optional<float> BuildingProgress(std::string_view building) const = 0;
    // Levels of every equipment of that kind on the map.
    virtual std::vector<int> EquipmentLevels(std::string_view kind) const = 0;
    // The Type of every hired staff member on the map.
    virtual std::vector<std::string> HiredStaffTypes() const = 0;
};

}  // namespace GF
