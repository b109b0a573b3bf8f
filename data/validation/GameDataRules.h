/*
 * Declares a checker that reads loaded content, school maps and text ids through const references
 * and adds what it finds to one problem list; the private checks take no arguments, so what they
 * share is held in the members.
 */
#pragma once

#include "data/validation/ContentProblems.h"
#include "data/validation/LoadedContent.h"
#include "data/validation/SchoolMaps.h"
#include "data/validation/TextIdCheck.h"

#include <string>
#include <string_view>

namespace GF {

// The rules the game's code relies on in the GameData files.
class GameDataRules {
public:
    GameDataRules(const LoadedContent& content, const SchoolMaps& maps, const TextIdCheck& texts,
                  ContentProblems& problems);

    void CheckAll();

private:
    void CheckConfig();
    void CheckAdsParameters();
    void CheckNormalEvents();
    void CheckToasts();
    void CheckDaily();
    void CheckFindEvents();
    void CheckDicName();
    void CheckAdsBox();
    void CheckLocalNotifications();

    void Problem(std::string_view file, std::string location, std::string message);

    // References, not copies: the four objects must outlive this one.
    const LoadedContent& m_content;
    const SchoolMaps& m_maps;
    const TextIdCheck& m_texts;
    ContentProblems& m_problems;
};

}  // namespace GF
