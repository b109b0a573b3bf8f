#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TuiTu {

struct MapData;

// The playing face of a level as the rules see it: which cells have a plate, which plates a
// tool covers, where the bulldozer starts and how many plates must be painted. The scene's
// board and the level check both read a level through it, so they cannot disagree.
class BoardModel {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };

    static constexpr int kStartMarkerId = 1;

    explicit BoardModel(const MapData& level, int startMarkerId = kStartMarkerId);

    int Columns() const { return m_setX; }
    int Rows() const { return m_setY; }
    // Plates are the cells x = 0 .. setX - 1, y = setY .. 2 setY - 1.
    bool HasPlate(Cell c) const;
    bool IsCovered(Cell c) const;
    bool CanEnter(Cell c) const { return HasPlate(c) && !IsCovered(c); }
    // The plate's index 0 .. plates - 1 (row-major from the lowest row); -1 for no plate.
    int PlateIndex(Cell c) const;
    int PlateCount() const { return m_setX * m_setY; }
    int FreePlateCount() const;

    // The face-0 start cell (the last start marker there), if any.
    const std::optional<Cell>& Start() const { return m_start; }
    // Whether face 0 holds any placement (else it has no record and no bulldozer).
    bool HasFaceRecord() const { return m_hasRecord; }
    // Plates of face 0 to paint to win, as the game counts them.
    int NeedPaintCount() const { return m_needPaint; }

    // The cells a slide from `from` enters, in order, one step (dx, dy) at a time until the next
    // cell has no plate or is covered; empty when the first step is blocked.
    std::vector<Cell> Slide(Cell from, int dx, int dy) const;

    // What is wrong with the level for a player, as a level check reports it: tool cells off
    // the board, tools that overlap, a start cell that is covered or has no plate, no start.
    // The game plays such levels all the same (with the counts above).
    const std::vector<std::string>& Faults() const { return m_faults; }
    // Tool cells that have no plate, as the game logs them when it builds the board.
    int MissingToolCells() const { return m_missingToolCells; }

private:
    int m_setX = 0;
    int m_setY = 0;
    std::vector<int> m_coveredBy;  // per plate: covering tool id, 0 for none
    std::optional<Cell> m_start;
    bool m_hasRecord = false;
    int m_needPaint = 0;
    int m_missingToolCells = 0;
    std::vector<std::string> m_faults;
};

}  // namespace TuiTu
