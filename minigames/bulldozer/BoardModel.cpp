/*
 * Turns a level's placement list into one covering tool id per plate and answers movement
 * questions from it. The constructor does all the work: it sizes the plate table, takes the start
 * cell and paint count from face 0, then marks each tool's cells and collects faults. Later
 * queries only read that state.
 */
#include "minigames/bulldozer/BoardModel.h"

#include "minigames/bulldozer/MapData.h"
#include "minigames/bulldozer/MianData.h"

#include <algorithm>
#include <cmath>

namespace TuiTu {

namespace {

std::string CellText(BoardModel::Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

}  // namespace

BoardModel::BoardModel(const MapData& level, int startMarkerId)
    : m_setX(std::max(0, level.setX)), m_setY(std::max(0, level.setY))
{
    m_coveredBy.assign(static_cast<std::size_t>(PlateCount()), 0);
    const std::map<int, MianData> faces = MianData::ForLevel(level, startMarkerId);
    if (const auto front = faces.find(0); front != faces.end()) {
        m_hasRecord = true;
        m_needPaint = front->second.needPaintCount;
        if (front->second.huaKuaiP)
            m_start = Cell{static_cast<int>(front->second.huaKuaiP->x), static_cast<int>(front->second.huaKuaiP->y)};
    }
    for (const MapDataOne& one : level.arrToolData) {
        const Cell own{one.x, one.y};
        // Start markers cover nothing. A placement whose own cell has no plate is skipped whole,
        // so its extra cells neither cover plates nor add faults.
        if (one.id == startMarkerId || !HasPlate(own)) continue;
        std::vector<Cell> cells{own};
        for (const engine::Vector2& d : one.arrExtraP)
            cells.push_back({own.x + static_cast<int>(d.x), own.y + static_cast<int>(d.y)});
        for (const Cell c : cells) {
            if (!HasPlate(c)) {
                ++m_missingToolCells;
                m_faults.push_back("tool " + std::to_string(one.id) + " at " + CellText(own) + " reaches " +
                                   CellText(c) + ", off the board");
                continue;
            }
            // Where two tools overlap, the fault names both and the later one's id replaces the
            // earlier.
            int& cover = m_coveredBy[static_cast<std::size_t>(PlateIndex(c))];
            if (cover != 0)
                m_faults.push_back("tool " + std::to_string(one.id) + " at " + CellText(own) + " overlaps tool " +
                                   std::to_string(cover) + " at " + CellText(c));
            cover = one.id;
        }
    }
    if (!m_start)
        m_faults.push_back("no bulldozer start on the playing face");
    else if (!HasPlate(*m_start))
        m_faults.push_back("the start " + CellText(*m_start) + " has no plate");
    else if (IsCovered(*m_start))
        m_faults.push_back("the start " + CellText(*m_start) + " is covered by tool " +
                           std::to_string(m_coveredBy[static_cast<std::size_t>(PlateIndex(*m_start))]));
}

bool BoardModel::HasPlate(Cell c) const { return c.x >= 0 && c.x < m_setX && c.y >= m_setY && c.y < 2 * m_setY; }

// With setX 4 and setY 3, plates have y from 3 to 5, and cell (2, 4) gives (4 - 3) * 4 + 2 = 6.
int BoardModel::PlateIndex(Cell c) const { return HasPlate(c) ? (c.y - m_setY) * m_setX + c.x : -1; }

bool BoardModel::IsCovered(Cell c) const
{
    return HasPlate(c) && m_coveredBy[static_cast<std::size_t>(PlateIndex(c))] != 0;
}

int BoardModel::FreePlateCount() const
{
    return static_cast<int>(std::count(m_coveredBy.begin(), m_coveredBy.end(), 0));
}

std::vector<BoardModel::Cell> BoardModel::Slide(Cell from, int dx, int dy) const
{
    std::vector<Cell> entered;
    // The starting cell itself is not checked or returned. From (0, 3) by (1, 0) with (3, 3)
    // covered, the result is (1, 3), (2, 3).
    for (Cell next{from.x + dx, from.y + dy}; CanEnter(next); next = {next.x + dx, next.y + dy}) {
        entered.push_back(next);
        // A zero step would stay on the same cell for ever, so it ends after one entry.
        if (dx == 0 && dy == 0) break;
    }
    return entered;
}

}  // namespace TuiTu
