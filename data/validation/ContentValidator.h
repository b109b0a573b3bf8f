#pragma once

#include "data/validation/ContentProblems.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace GF {

// Checks a content folder for what the game relies on without testing it: every table and
// data file parses through the game's own readers, every asset of every bundle loads as the
// game loads it, ids are gapless, names refer to each other, texts exist in all three
// languages, and amounts fit the rules tuned to them.
class ContentValidator {
public:
    explicit ContentValidator(std::filesystem::path contentRoot);

    // Runs every check; problems come in the order the checks run.
    const ContentProblems& Run();
    const ContentProblems& Result() const { return m_problems; }
    std::string Summary() const;
    // The greedy buyer's table of minutes per map, filled by Run.
    const std::string& PacingTable() const { return m_pacingTable; }

private:
    std::filesystem::path m_root;
    ContentProblems m_problems;
    int m_bundleCount = 0;
    std::size_t m_bulldozerLevels = 0;
    std::size_t m_drivingLevels = 0;
    std::string m_pacingTable;
};

}  // namespace GF
