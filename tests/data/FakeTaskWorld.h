/*
 * Stands in for the game behind the task code by returning whatever a test has put into its public
 * fields. The fields are independent: raising a building's level does not change its progress or
 * the star count, so a test has to set each value that its task depends on.
 */
#pragma once

#include "data/ITaskWorld.h"

#include <map>
#include <string>
#include <vector>

namespace datatest {

// A map and game manager whose counters a test sets directly.
class FakeTaskWorld final : public GF::ITaskWorld {
public:
    int miniGameTimes = 0;
    int bigMiniGameTimes = 0;
    int testTimes = 0;
    int totalStudents = 0;
    int graduates = 0;
    int stars = 0;
    float earned = 0.f;
    // These maps use a transparent comparator, so find accepts the string_view argument directly.
    std::map<std::string, int, std::less<>> buildingLevels;
    std::map<std::string, float, std::less<>> progress;
    std::map<std::string, std::vector<int>, std::less<>> equipmentLevels;
    std::vector<std::string> staffTypes;

    int MiniGameTimes() const override { return miniGameTimes; }
    int BigMiniGameTimes() const override { return bigMiniGameTimes; }
    int TestTimes() const override { return testTimes; }
    int TotalStudentCount() const override { return totalStudents; }
    int GraduateStudentCount() const override { return graduates; }
    int GetStarCount() const override { return stars; }
    float EarnMonry() const override { return earned; }
    std::optional<int> BuildingLevel(std::string_view building) const override
    {
        // A building that is not listed has no level at all, which is kept apart from level 0.
        const auto it = buildingLevels.find(building);
        return it == buildingLevels.end() ? std::nullopt : std::optional<int>(it->second);
    }
    std::optional<float> BuildingProgress(std::string_view building) const override
    {
        // Progress is looked up in its own map, so a building can have a level and still no
        // progress.
        const auto it = progress.find(building);
        return it == progress.end() ? std::nullopt : std::optional<float>(it->second);
    }
    std::vector<int> EquipmentLevels(std::string_view kind) const override
    {
        // An unknown kind gives an empty list and not an error, the same answer as a kind listed
        // without any levels.
        const auto it = equipmentLevels.find(kind);
        return it == equipmentLevels.end() ? std::vector<int>{} : it->second;
    }
    std::vector<std::string> HiredStaffTypes() const override { return staffTypes; }
};

}  // namespace datatest
