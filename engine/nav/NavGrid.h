#pragma once

#include "engine/nav/NavGraph.h"
#include "engine/nav/NavOpenList.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A walkable grid on the world's XZ plane. Its corner (the low-x, low-z edge of cell 0,0) is
// the object's world position plus `origin`; the object's rotation and scale are ignored.
// `rows[z]` describes the row of cells at index z, one character per cell along x:
// '.' walkable, '#' blocked. Missing rows and characters are walkable; any other mark blocks
// and is logged as an error, as are rows longer than the grid.
//
// Agents move between cell centres in eight directions, never cutting a blocked corner, and
// the route is then pulled straight wherever the line stays on walkable cells. A start off
// the grid or on a blocked cell first walks to the nearest walkable cell; a goal off the
// grid, on a blocked cell or cut off ends the route on the reachable cell nearest to it.
//
// The cells of routes found between two cells are remembered (a few hundred, the newest kept),
// so students going between the same doors share one search; any change of the cells forgets
// them all.
class NavGrid : public NavGraph {
public:
    Vector3 origin() const { return m_origin; }
    void setOrigin(Vector3 o) { m_origin = o; }
    float cellSize() const { return m_cellSize; }
    void setCellSize(float s) { m_cellSize = s; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Resizes the grid; every cell becomes walkable.
    void setSize(int width, int height);
    const std::vector<std::string>& rows() const { return m_rows; }
    void setRows(std::vector<std::string> rows);

    // Cells outside the grid count as blocked.
    bool isBlocked(int x, int z) const;
    void setBlocked(int x, int z, bool blocked);
    // The cell holding a world point, false when it is off the grid.
    bool cellAt(Vector3 world, int& x, int& z) const;
    Vector3 cellCentre(int x, int z) const;

    bool findPath(Vector3 start, Vector3 goal, std::vector<Vector3>& corners) const override;
    float distanceTo(Vector3 p) const override;

    // Searches run so far; a request answered from the remembered routes runs none.
    uint64_t searchCount() const { return m_searches; }

    void fields(FieldVisitor& v) override;

private:
    struct Route {
        uint64_t version = 0;  // 0: empty
        uint64_t used = 0;
        int from = -1, to = -1;
        std::vector<int> cells;
    };
    static constexpr std::size_t kRoutes = 256;

    Vector3 corner() const;
    void rebuild() const;
    bool walkable(int x, int z) const;
    int nearestWalkable(float u, float v) const;
    bool lineOfSight(Vector3 from, Vector3 to) const;
    bool search(int startCell, int goalCell, float goalU, float goalV, int& endCell) const;
    void smooth(const std::vector<Vector3>& points, std::vector<Vector3>& out) const;
    bool sameStep(int a, int b, int c) const;

    Vector3 m_origin;
    float m_cellSize = 1.f;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::string> m_rows;

    // Built from the rows when they change; the search scratch is reused between requests,
    // so a request allocates nothing once the first has run.
    mutable bool m_dirty = true;
    struct SearchCell {
        float cost = 0.f;
        int parent = -1;
        uint32_t seen = 0;    // stamps of the search that reached / closed the cell
        uint32_t closed = 0;
    };
    std::size_t padded(int x, int z) const
    {
        return static_cast<std::size_t>(z + 1) * static_cast<std::size_t>(m_stride) + static_cast<std::size_t>(x + 1);
    }

    mutable int m_stride = 2;
    mutable std::vector<uint8_t> m_blocked;  // with a blocked border, see padded()
    mutable std::vector<SearchCell> m_state;
    mutable uint32_t m_searchId = 0;
    mutable NavOpenList m_open;
    mutable std::vector<int> m_cells;
    mutable std::vector<Vector3> m_points;
    mutable uint64_t m_version = 1;  // bumped whenever routes may differ
    mutable std::array<Route, kRoutes> m_routes;
    mutable uint64_t m_searches = 0;
    mutable uint64_t m_uses = 0;
};

}  // namespace engine
