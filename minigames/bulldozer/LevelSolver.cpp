/*
 * Searches a board for a shortest list of swipes that paints enough plates. Solve works level by
 * level, so the states in one frontier are equally many swipes from the start and the first win
 * found is a shortest one. A swipe paints the cells that board.Slide returns and ends on the last
 * of them. The seen map both drops repeated states and keeps the back links from which the answer
 * is rebuilt.
 */
#include "minigames/bulldozer/LevelSolver.h"

#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>

namespace TuiTu {

namespace {

// Two 64-bit words hold one bit per plate, hence the limit of 128 plates in Solve. The cell is
// part of the state because the same painted set allows different slides from different cells.
struct State {
    std::array<std::uint64_t, 2> painted{};
    int cell = 0;
    bool operator==(const State&) const = default;
};

struct StateHash {
    std::size_t operator()(const State& s) const
    {
        std::uint64_t h = s.painted[0] * 0x9E3779B97F4A7C15ull ^ (s.painted[1] + 0x632BE59BD9B4E019ull);
        h ^= static_cast<std::uint64_t>(s.cell) * 0xBF58476D1CE4E5B9ull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

// Plate 70, for example, is bit 6 of word 1.
void Paint(State& s, int plate) { s.painted[static_cast<std::size_t>(plate / 64)] |= 1ull << (plate % 64); }

int PaintedCount(const State& s) { return std::popcount(s.painted[0]) + std::popcount(s.painted[1]); }

}  // namespace

LevelSolver::Result LevelSolver::Solve(const BoardModel& board, std::size_t maxStates)
{
    Result result;
    const std::optional<BoardModel::Cell>& start = board.Start();
    if (!start || !board.CanEnter(*start) || board.PlateCount() > 128) return result;
    const int columns = board.Columns();
    // Turns a plate index back into a cell, counting row by row from row Rows(): with 5 columns
    // and 4 rows, plate 7 is cell (2, 5).
    const auto cellOf = [&](int plate) { return BoardModel::Cell{plate % columns, board.Rows() + plate / columns}; };

    State first;
    first.cell = board.PlateIndex(*start);
    Paint(first, first.cell);
    // Each state remembers the state and swipe it came from, for the answer.
    struct Step {
        State from;
        int swipe = -1;
    };
    std::unordered_map<State, Step, StateHash> seen;
    seen.emplace(first, Step{});
    std::vector<State> frontier{first};
    const auto answer = [&](State at) {
        result.solved = true;
        // Walks back to the start, whose swipe is -1, and inserts at the front so that the swipes
        // come out in playing order.
        for (auto it = seen.find(at); it->second.swipe >= 0; it = seen.find(it->second.from))
            result.swipes.insert(result.swipes.begin(), kSwipes[it->second.swipe]);
    };
    if (PaintedCount(first) >= board.NeedPaintCount()) {
        answer(first);
        return result;
    }
    while (!frontier.empty()) {
        std::vector<State> next;
        for (const State& s : frontier) {
            for (int k = 0; k < 4; ++k) {
                const std::vector<BoardModel::Cell> cells = board.Slide(cellOf(s.cell), kSwipes[k].dx, kSwipes[k].dy);
                if (cells.empty()) continue;
                State moved = s;
                for (const BoardModel::Cell c : cells) Paint(moved, board.PlateIndex(c));
                moved.cell = board.PlateIndex(cells.back());
                if (!seen.emplace(moved, Step{s, k}).second) continue;
                // The win is tested before the bound, so a win on the last state allowed still
                // counts.
                if (PaintedCount(moved) >= board.NeedPaintCount()) {
                    result.statesSeen = seen.size();
                    answer(moved);
                    return result;
                }
                if (seen.size() >= maxStates) {
                    result.gaveUp = true;
                    result.statesSeen = seen.size();
                    return result;
                }
                next.push_back(moved);
            }
        }
        frontier = std::move(next);
    }
    // No new state can be reached, so the level has no answer: solved and gaveUp both stay false.
    result.statesSeen = seen.size();
    return result;
}

std::string LevelSolver::Text(Swipe s)
{
    if (s.dy > 0) return "up";
    if (s.dy < 0) return "down";
    return s.dx > 0 ? "right" : "left";
}

}  // namespace TuiTu
