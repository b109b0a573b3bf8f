/*
 * Runs the content checks in a fixed order into a single problem list and sums up the outcome in
 * one line. Run loads the content once and builds the map and text lookups from it, which the
 * later checks share. Three checks hand back counts, which Summary prints when no problem was
 * found, so Run has to come before Summary.
 */
#include "data/validation/ContentValidator.h"

#include "data/DRLocalization.h"
#include "data/validation/AssetBundleCheck.h"
#include "data/validation/BulldozerLevelCheck.h"
#include "data/validation/DrivingLevelCheck.h"
#include "data/validation/FirstRunCheck.h"
#include "data/validation/GameDataRules.h"
#include "data/validation/LoadedContent.h"
#include "data/validation/MapTreeCheck.h"
#include "data/validation/PanelWidgetCheck.h"
#include "data/validation/SchoolMaps.h"
#include "data/validation/TableRules.h"
#include "data/validation/TextIdCheck.h"

namespace GF {

ContentValidator::ContentValidator(std::filesystem::path contentRoot) : m_root(std::move(contentRoot)) {}

const ContentProblems& ContentValidator::Run()
{
    // Starts from an empty list, so a second Run does not repeat the first one's problems. The
    // returned reference shows the new list from here on.
    m_problems = ContentProblems();
    const LoadedContent content(m_root, m_problems);
    const SchoolMaps maps(content);
    const TextIdCheck texts(content.Table<DRLocalization>(), m_problems);
    TableRules(content, maps, texts, m_problems).CheckAll();
    GameDataRules(content, maps, texts, m_problems).CheckAll();
    FirstRunCheck(content, maps, m_problems).CheckAll();
    m_bundleCount = AssetBundleCheck(m_root, m_problems).CheckAll();
    m_bulldozerLevels = BulldozerLevelCheck(content, m_problems).CheckAll();
    m_drivingLevels = DrivingLevelCheck(content, m_problems).CheckAll();
    PanelWidgetCheck(m_root, m_problems).CheckAll();
    // Absent map trees leave a note, not a problem, so Summary can still report no problems.
    if (!MapTreeCheck(content, maps, m_problems).CheckAll())
        m_problems.Note("map trees: none under AssetBundle/Android/ (map1 to map3), skipped");
    return m_problems;
}

std::string ContentValidator::Summary() const
{
    // Counts problems only; notes never change the line.
    const std::size_t count = m_problems.Problems().size();
    if (count == 0) {
        return "validate: " + m_root.string() + ": no problems (configuration, key setting, 14 tables, 11 data files, " +
               std::to_string(m_bundleCount) + (m_bundleCount == 1 ? " asset bundle, " : " asset bundles, ") +
               std::to_string(m_bulldozerLevels) + " bulldozer levels proven, " + std::to_string(m_drivingLevels) +
               " driving levels proven)";
    }
    return "validate: " + m_root.string() + ": " + std::to_string(count) + (count == 1 ? " problem" : " problems");
}

}  // namespace GF
