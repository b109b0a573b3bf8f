/*
 * Declares a checker that goes over loaded content and gathers what it finds in a problem list
 * owned by its caller. Apart from the constructor, CheckAll is the only public member, so callers
 * run the rules as a whole. The private checks share the borrowed references and one set of
 * equipment keys.
 */
#pragma once

#include "data/DRTaskRow.h"
#include "data/validation/ContentProblems.h"
#include "data/validation/LoadedContent.h"
#include "data/validation/SchoolMaps.h"
#include "data/validation/TextIdCheck.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace GF {

// The rules the game's code relies on in the fourteen data tables.
class TableRules {
public:
    // The object keeps references to all four arguments, so each must outlive it.
    TableRules(const LoadedContent& content, const SchoolMaps& maps, const TextIdCheck& texts,
               ContentProblems& problems);

    void CheckAll();

private:
    void CheckGaplessIds();
    void CheckScenes();
    void CheckBuildingNames();
    void CheckBuildings();
    void CheckBuildingEquipment(const DRBuilding& building, const std::string& location);
    void CheckDefaultExperience();
    void CheckEquipment();
    void CheckEquipmentKeys();
    void CheckStaff();
    void CheckStaffPosts();
    void CheckStaffBuffs();
    void CheckTutorialPrice();
    void CheckMapUnlock();
    void CheckExamResults();
    void CheckTasks();
    void CheckTaskRow(const DRTaskRow& task, std::string_view file, int mapIndex, bool big);
    void CheckTaskLabels();

    void Problem(std::string_view table, std::string location, std::string message);

    const LoadedContent& m_content;
    const SchoolMaps& m_maps;
    const TextIdCheck& m_texts;
    ContentProblems& m_problems;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::set<std::string, std::less<>> m_equipmentKeys;
};

}  // namespace GF
