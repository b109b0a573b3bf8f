/*
 * Sorts item bounds into square cells on the XZ plane so that a query reads few of them. A rebuild
 * fits the area and cell size to the items and then passes each one through insert. Insert and
 * remove find their cells with the same range calculation, so an item must be removed with the
 * bounds it went in with. Oversize items sit in a list of their own, and per-id stamps keep an
 * item held in several cells from being offered twice.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxCells = 128 * 128;
constexpr int kOversizeCells = 36;  // an item over more cells than this is offered to every query

}  // namespace

uint32_t ColliderGrid::nextStamp() const
{
    if (++m_stamp == 0) {  // wrapped: start the stamps afresh
        std::fill(m_stamps.begin(), m_stamps.end(), 0u);
        // Zero is what noteId gives a new id, so a live stamp of zero would make that id look
        // already offered.
        m_stamp = 1;
    }
    return m_stamp;
}

void ColliderGrid::noteId(int id) const
{
    if (static_cast<std::size_t>(id) >= m_stamps.size()) m_stamps.resize(static_cast<std::size_t>(id) + 1, 0u);
}

bool ColliderGrid::cellRange(Vector3 lo, Vector3 hi, int& x0, int& z0, int& x1, int& z1) const
{
    // The pad carries an item over a cell edge it touches: with m_minX 0 and cells of 2, the pad
    // is 0.002, so x from 4 to 5 covers columns 1 to 2, not just 2.
    if (m_nx == 0) return false;
    const float fx0 = std::floor((lo.x - m_pad - m_minX) / m_cell), fx1 = std::floor((hi.x + m_pad - m_minX) / m_cell);
    const float fz0 = std::floor((lo.z - m_pad - m_minZ) / m_cell), fz1 = std::floor((hi.z + m_pad - m_minZ) / m_cell);
    // NaN bounds fail every comparison and so reach no cell.
    if (!(fx1 >= 0.f && fz1 >= 0.f && fx0 < static_cast<float>(m_nx) && fz0 < static_cast<float>(m_nz))) return false;
    x0 = std::max(0, static_cast<int>(std::max(fx0, -1.f)));
    z0 = std::max(0, static_cast<int>(std::max(fz0, -1.f)));
    x1 = std::min(m_nx - 1, static_cast<int>(fx1));
    z1 = std::min(m_nz - 1, static_cast<int>(fz1));
    return true;
}

bool ColliderGrid::isOversize(const Item& item) const
{
    const float w = (item.hi.x - item.lo.x) / m_cell + 1.f;
    const float h = (item.hi.z - item.lo.z) / m_cell + 1.f;
    // Negated so that NaN counts as oversize. With cells of 2, a 10 by 10 item gives 6 * 6 = 36
    // and stays in the cells, while 12 by 10 gives 42 and is set aside.
    return !(w * h <= static_cast<float>(kOversizeCells));
}

void ColliderGrid::rebuild(const std::vector<Item>& items)
{
    for (auto& cell : m_cells) cell.clear();
    m_oversize.clear();
    m_count = 0;
    m_builtFor = items.size();
    m_nx = m_nz = 0;
    if (items.empty()) return;

    float minX = std::numeric_limits<float>::infinity(), minZ = minX, maxX = -minX, maxZ = -minX;
    m_sizes.clear();
    for (const Item& it : items) {
        // One sum tests all four values, since a NaN or infinity in one of them carries into it.
        if (!std::isfinite(it.lo.x + it.lo.z + it.hi.x + it.hi.z)) continue;
        minX = std::min(minX, it.lo.x);
        minZ = std::min(minZ, it.lo.z);
        maxX = std::max(maxX, it.hi.x);
        maxZ = std::max(maxZ, it.hi.z);
        m_sizes.push_back(std::max(it.hi.x - it.lo.x, it.hi.z - it.lo.z));
    }
    if (m_sizes.empty()) {
        for (const Item& it : items) {
            noteId(it.id);
            m_oversize.push_back(it);
            ++m_count;
        }
        return;
    }
    // Cells about twice the typical item, so most items sit in one to four cells.
    std::nth_element(m_sizes.begin(), m_sizes.begin() + static_cast<std::ptrdiff_t>(m_sizes.size() / 2), m_sizes.end());
    // The median of the longer sides sets the cell: sides 1, 2 and 10 give 4. The lower limit
    // keeps point-sized items from giving a cell of zero.
    float cell = std::max(2.f * m_sizes[m_sizes.size() / 2], 1e-3f);
    // Room around the items for statics placed later.
    const float marginX = 0.25f * (maxX - minX) + cell, marginZ = 0.25f * (maxZ - minZ) + cell;
    minX -= marginX;
    maxX += marginX;
    minZ -= marginZ;
    maxZ += marginZ;
    while ((maxX - minX) / cell * (maxZ - minZ) / cell > static_cast<float>(kMaxCells)) cell *= 1.5f;
    m_cell = cell;
    m_pad = cell * 1e-3f;
    m_minX = minX;
    m_minZ = minZ;
    m_nx = std::max(1, static_cast<int>(std::ceil((maxX - minX) / cell)));
    m_nz = std::max(1, static_cast<int>(std::ceil((maxZ - minZ) / cell)));
    m_cells.resize(static_cast<std::size_t>(m_nx) * static_cast<std::size_t>(m_nz));
    for (const Item& it : items)
        if (!insert(it)) {  // not finite: offered to every query
            noteId(it.id);
            m_oversize.push_back(it);
            ++m_count;
        }
    m_builtFor = items.size();
}

bool ColliderGrid::insert(const Item& item)
{
    if (m_nx == 0) return false;
    if (isOversize(item)) {
        noteId(item.id);
        m_oversize.push_back(item);
        ++m_count;
        return true;
    }
    const float maxX = m_minX + m_cell * static_cast<float>(m_nx);
    const float maxZ = m_minZ + m_cell * static_cast<float>(m_nz);
    if (!(item.lo.x >= m_minX && item.lo.z >= m_minZ && item.hi.x <= maxX && item.hi.z <= maxZ)) return false;
    int x0, z0, x1, z1;
    if (!cellRange(item.lo, item.hi, x0, z0, x1, z1)) return false;
    noteId(item.id);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) m_cells[static_cast<std::size_t>(z * m_nx + x)].push_back(item);
    ++m_count;
    return true;
}

void ColliderGrid::remove(const Item& item)
{
    // Order within a list has no meaning, so the last item fills the gap.
    auto take = [&](std::vector<Item>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const Item& x) { return x.id == item.id; });
        if (it == list.end()) return false;
        *it = list.back();
        list.pop_back();
        return true;
    };
    if (take(m_oversize)) {
        --m_count;
        return;
    }
    int x0, z0, x1, z1;
    if (!cellRange(item.lo, item.hi, x0, z0, x1, z1)) return;
    bool found = false;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) found = take(m_cells[static_cast<std::size_t>(z * m_nx + x)]) || found;
    // The item may have been in several cells but was counted once.
    if (found) --m_count;
}

}  // namespace engine
