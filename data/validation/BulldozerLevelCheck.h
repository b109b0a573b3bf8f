#pragma once

#include "data/validation/ContentProblems.h"
#include "data/validation/LoadedContent.h"

#include <cstddef>

namespace GF {

// The bulldozer puzzle's files: the tool catalogue reads, a level exists for every card, and
// every level reads, places only catalogue tools, keeps their footprints on the board and
// apart, starts the bulldozer on a free plate of the playing face, and can be won (a search
// over the bulldozer's cell and the painted plates proves it).
class BulldozerLevelCheck {
public:
    BulldozerLevelCheck(const LoadedContent& content, ContentProblems& problems)
        : m_content(content), m_problems(problems)
    {
    }

    // The number of levels proven.
    std::size_t CheckAll();

private:
    const LoadedContent& m_content;
    ContentProblems& m_problems;
};

}  // namespace GF
