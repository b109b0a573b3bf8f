#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace GF {

// A path-finding grid read from a `NavGrid` entry of a template, as an agent walks it: eight
// directions, never cutting a blocked corner. Tells which cell a point stands on and whether
// two points are joined.
class WalkGrid {
public:
    // `fields` are the entry's values; `position` the world position of its object.
    WalkGrid(const nlohmann::json& fields, engine::Vector3 position);

    // -1 when the point is off the grid or on a blocked cell.
    int CellOf(engine::Vector3 point) const;
    bool Joined(int cellA, int cellB) const { return cellA >= 0 && cellB >= 0 && m_area[cellA] == m_area[cellB]; }

private:
    bool Open(int x, int z) const;

    float m_x = 0.f;
    float m_z = 0.f;
    float m_cell = 1.f;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::string> m_rows;
    std::vector<int> m_area;  // connected area number per cell, -1 blocked
};

}  // namespace GF
