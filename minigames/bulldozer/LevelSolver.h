#pragma once

#include "minigames/bulldozer/BoardModel.h"

#include <cstddef>
#include <string>
#include <vector>

namespace TuiTu {

// Finds the fewest swipes that win a level: a breadth-first search over the bulldozer's cell
// and the set of painted plates. The level check proves every shipped level with it, and the
// puzzle's integration test plays its answers.
class LevelSolver {
public:
    struct Swipe {
        int dx = 0;
        int dy = 0;
        bool operator==(const Swipe&) const = default;
    };
    static constexpr Swipe kSwipes[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // up, right, down, left

    struct Result {
        bool solved = false;
        bool gaveUp = false;  // the search bound was reached first
        std::vector<Swipe> swipes;
        std::size_t statesSeen = 0;
    };

    // Boards of up to 128 plates; a bigger one, or one without a start, is not solved.
    static Result Solve(const BoardModel& board, std::size_t maxStates = 4'000'000);

    static std::string Text(Swipe s);
};

}  // namespace TuiTu
