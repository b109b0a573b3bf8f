#pragma once

#include "data/validation/ContentProblems.h"
#include "data/validation/LoadedContent.h"
#include "data/validation/PacingModel.h"
#include "data/validation/SchoolMaps.h"

#include <string>

namespace GF {

// What a player needs from the prices and the unlocks: every step buys something, every star
// and every map can be reached with money, exams start on every map, and the pacing model
// finds no band that drags.
class EconomyRules {
public:
    EconomyRules(const LoadedContent& content, const SchoolMaps& maps, ContentProblems& problems);

    // Runs the rules; returns the pacing model's table.
    std::string CheckAll();

private:
    // Per equipment: money prices rising, diamonds on the last step only, the same property ids
    // at every level, pay and skills never falling, times never rising.
    void CheckLevels();
    void CheckUntimedEquipment();
    // Every star's threshold within the experience money buys below it; every map card within
    // the stars money buys on the maps before it.
    void CheckReachability();
    int MoneyExperience(int mapIndex, int belowStars) const;
    void CheckTaskOrder(const PacingModel& model);
    void Problem(std::string_view table, std::string location, std::string message);

    const LoadedContent& m_content;
    const SchoolMaps& m_maps;
    ContentProblems& m_problems;
};

}  // namespace GF
