#pragma once

#include "data/ITaskWorld.h"

// The running game as the task goals see it: the game manager's counters and the current map.
class LiveTaskWorld final : public GF::ITaskWorld {
public:
    int MiniGameTimes() const override;
    int BigMiniGameTimes() const override;
    int TestTimes() const override;
    int TotalStudentCount() const override;
    int GraduateStudentCount() const override;
    int GetStarCount() const override;
    float EarnMonry() const override;
    std::optional<int> BuildingLevel(std::string_view building) const override;
    std::optional<float> BuildingProgress(std::string_view building) const override;
    std::vector<int> EquipmentLevels(std::string_view kind) const override;
    std::vector<std::string> HiredStaffTypes() const override;
};
