#pragma once

#include "data/validation/ContentProblems.h"

#include <string>

namespace GF {

class LoadedContent;
class SchoolMaps;

// What the first-run tutorial needs of the tables beyond the receptionist's price (a table
// rule): the free three-star coach it points at comes first in the batch its refresh makes
// ("Guide4New" at 6 there), so the two markets it opens before the refresh stand on map 1,
// built and staffed from the start, and the coach's three-star pool holds buffs.
class FirstRunCheck {
public:
    // The running candidate count ("Guide4New") whose candidate the staff market makes the free
    // three-star one.
    static constexpr int kFreeCandidate = 6;
    // The stars of the free coach.
    static constexpr int kFreeStars = 3;

    FirstRunCheck(const LoadedContent& content, const SchoolMaps& maps, ContentProblems& problems);

    void CheckAll();

private:
    void CheckMarkets();
    void Problem(std::string_view table, std::string location, std::string message);

    const LoadedContent& m_content;
    const SchoolMaps& m_maps;
    ContentProblems& m_problems;
};

}  // namespace GF
