/*
 * Checks the bulldozer puzzle from the catalogue down to single levels. An unreadable catalogue
 * ends the run with 0, because each level is parsed against it. Level files are then matched with
 * the hub's cards, and every file found goes through parsing, placement checks and finally the
 * solver. Each stage runs only on levels that passed the earlier ones, and problems are gathered
 * instead of stopping the run.
 */
#include "data/validation/BulldozerLevelCheck.h"

#include "minigames/bulldozer/BoardModel.h"
#include "minigames/bulldozer/ConfigData.h"
#include "minigames/bulldozer/LevelSolver.h"
#include "minigames/bulldozer/MapData.h"
#include "minigames/bulldozer/MyJson.h"

#include <charconv>
#include <filesystem>
#include <set>

namespace GF {

namespace {

// Level ids of the files in TuiTuMap/ named Level_<id>.json.
std::set<int> LevelFiles(const std::filesystem::path& root)
{
    std::set<int> ids;
    // With the error code, a folder that cannot be opened gives an empty set instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "TuiTuMap", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Level_", 0) != 0 || entry.path().extension() != ".json") continue;
        // Cuts the 6 characters of the prefix and the 5 of the extension: "Level_12.json" has 13,
        // which leaves "12".
        const std::string digits = name.substr(6, name.size() - 6 - 5);
        int id = 0;
        const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        // Turning the id back into text rejects spellings such as "007", which would otherwise
        // pass as level 7.
        if (err == std::errc() && end == digits.data() + digits.size() && std::to_string(id) == digits) ids.insert(id);
    }
    return ids;
}

}  // namespace

std::size_t BulldozerLevelCheck::CheckAll()
{
    const std::string catalogueFile = TuiTu::MyJson::kCatalogueFile;
    const std::optional<std::string> catalogueText = m_content.ReadText(catalogueFile);
    if (!catalogueText) {
        m_problems.Add(catalogueFile, "", "the bulldozer tool catalogue is missing");
        return 0;
    }
    std::string error;
    const std::optional<TuiTu::ConfigData> catalogue = TuiTu::ConfigData::Parse(*catalogueText, &error);
    if (!catalogue) {
        m_problems.Add(catalogueFile, "", error);
        return 0;
    }
    if (!catalogue->Find(TuiTu::BoardModel::kStartMarkerId))
        m_problems.Add(catalogueFile, "toolData", "no entry for the bulldozer's start marker (id 1)");
    // The start marker is exempt: it may have no model.
    for (const auto& [id, tool] : catalogue->toolData)
        if (id != TuiTu::BoardModel::kStartMarkerId && tool.model.empty())
            m_problems.Add(catalogueFile, "toolData." + std::to_string(id), "the tool names no model");

    // Only the length of MiniGameLevelID counts below, not its values: three entries require
    // levels 1, 2 and 3. Files beyond the cards are still checked.
    std::set<int> ids = LevelFiles(m_content.Root());
    // Every card of the hub plays the level of its number.
    if (m_content.config)
        for (std::size_t card = 1; card <= m_content.config->MiniGameLevelID.size(); ++card)
            if (!ids.contains(static_cast<int>(card)))
                m_problems.Add(TuiTu::MapData::PathOf(static_cast<int>(card)), "",
                               "card " + std::to_string(card) + " has no bulldozer level");
    std::size_t proven = 0;
    for (const int id : ids) {
        const std::string file = TuiTu::MapData::PathOf(id);
        const std::optional<TuiTu::MapData> level =
            TuiTu::MapData::Parse(m_content.ReadText(file).value_or(""), *catalogue, &error);
        if (!level) {
            m_problems.Add(file, "", error);
            continue;
        }
        bool sound = true;
        if (level->setX <= 0 || level->setY <= 0) {
            m_problems.Add(file, "setX/setY", "the playing face has no plates");
            // Leaves before a board is built, so neither the board nor the solver meets a face
            // without plates.
            continue;
        }
        for (std::size_t i = 0; i < level->arrToolData.size(); ++i)
            if (!catalogue->Find(level->arrToolData[i].id)) {
                m_problems.Add(file, "arrToolData[" + std::to_string(i) + "]",
                               "tool id " + std::to_string(level->arrToolData[i].id) + " is not in the catalogue");
                // Clearing the flag instead of leaving the loop lets one run report every unknown
                // tool and every board fault of the level.
                sound = false;
            }
        const TuiTu::BoardModel board(*level);
        for (const std::string& fault : board.Faults()) {
            m_problems.Add(file, "arrToolData", fault);
            sound = false;
        }
        if (!sound) continue;
        // A search that gave up proves nothing either way, so it gets its own message; like an
        // unwinnable level, it is not counted as proven.
        const TuiTu::LevelSolver::Result result = TuiTu::LevelSolver::Solve(board);
        if (result.solved)
            ++proven;
        else
            m_problems.Add(file, "", result.gaveUp ? "not proven winnable within the search bound"
                                                   : "cannot be won: some plate is never painted");
    }
    return proven;
}

}  // namespace GF
