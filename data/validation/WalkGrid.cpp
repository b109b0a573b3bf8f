/*
 * Turns the rows of a grid into numbered areas of cells that can be reached from one another. The
 * constructor reads the fields and flood-fills the open cells once; afterwards CellOf maps a point
 * to a cell index, and two cells are joined when their area numbers match. Open decides for both
 * what is walkable.
 */
#include "data/validation/WalkGrid.h"

#include <cmath>

namespace GF {

WalkGrid::WalkGrid(const nlohmann::json& fields, engine::Vector3 position)
{
    const auto number = [&](const char* key, float fallback) {
        return fields.contains(key) && fields[key].is_number() ? fields[key].get<float>() : fallback;
    };
    engine::Vector3 origin;
    if (fields.contains("origin") && fields["origin"].is_array() && fields["origin"].size() == 3)
        origin = {fields["origin"][0].get<float>(), fields["origin"][1].get<float>(), fields["origin"][2].get<float>()};
    m_x = position.x + origin.x;
    m_z = position.z + origin.z;
    m_cell = number("cellSize", 1.f);
    m_width = static_cast<int>(number("width", 0.f));
    m_height = static_cast<int>(number("height", 0.f));
    if (fields.contains("rows") && fields["rows"].is_array())
        for (const auto& row : fields["rows"]) m_rows.push_back(row.is_string() ? row.get<std::string>() : "");
    // Written as a negation so that a NaN cell size is refused too. With zero sizes CellOf answers
    // -1 for every point.
    if (m_width <= 0 || m_height <= 0 || !(m_cell > 0.f)) {
        m_width = m_height = 0;
        return;
    }
    m_area.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), -1);
    int area = 0;
    std::vector<int> stack;
    for (int start = 0; start < m_width * m_height; ++start) {
        if (m_area[start] >= 0 || !Open(start % m_width, start / m_width)) continue;
        // A cell is numbered before it is pushed, so it enters the stack only once.
        m_area[start] = area;
        stack.push_back(start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % m_width, z = at / m_width;
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dz == 0) || !Open(x + dx, z + dz)) continue;
                    // A diagonal step needs both side cells open.
                    if (dx != 0 && dz != 0 && (!Open(x + dx, z) || !Open(x, z + dz))) continue;
                    // Cells are numbered row by row: with width 10, x 3 and z 2 give 23. Open has
                    // already kept x and z in range.
                    const int next = (z + dz) * m_width + x + dx;
                    if (m_area[next] >= 0) continue;
                    m_area[next] = area;
                    stack.push_back(next);
                }
            }
        }
        ++area;
    }
}

bool WalkGrid::Open(int x, int z) const
{
    if (x < 0 || z < 0 || x >= m_width || z >= m_height) return false;
    // Cells that the rows do not cover, because a row is absent or too short, count as open.
    if (z >= static_cast<int>(m_rows.size())) return true;
    const std::string& row = m_rows[static_cast<std::size_t>(z)];
    return x >= static_cast<int>(row.size()) || row[static_cast<std::size_t>(x)] == '.';
}

int WalkGrid::CellOf(engine::Vector3 point) const
{
    if (m_width == 0) return -1;
    // floor, not a bare cast, which rounds toward zero: with m_x 10 and cell size 2, x 9 gives
    // -0.5 and must become cell -1, off the grid, not cell 0.
    const int x = static_cast<int>(std::floor((point.x - m_x) / m_cell));
    const int z = static_cast<int>(std::floor((point.z - m_z) / m_cell));
    if (!Open(x, z)) return -1;
    return z * m_width + x;
}

}  // namespace GF
