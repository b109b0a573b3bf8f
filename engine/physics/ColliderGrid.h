#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// A uniform grid over the world's XZ plane holding the bounds of colliders that stand still, so
// a moving collider, a volume or a ray looks only at the cells it crosses. Heights are not
// sorted: callers test the full bounds. An item larger than a few dozen cells (a ground plane)
// is kept aside and offered to every query. Items are numbered by the caller (small integers);
// a query offers each item at most once.
class ColliderGrid {
public:
    struct Item {
        int id;
        Vector3 lo, hi;
    };

    // Lays the grid over the items' bounds with room to spare, the cell size fitted to them.
    void rebuild(const std::vector<Item>& items);
    // False when the item lies outside the grid's area: rebuild then.
    bool insert(const Item& item);
    // With the bounds it was inserted with.
    void remove(const Item& item);
    std::size_t size() const { return m_count; }
    // Items inserted since the last rebuild minus those removed; far more than the grid was
    // sized for means its cells are too coarse.
    bool outgrown() const { return m_count > 2 * m_builtFor + 16; }

    // Calls visit(id) for every item whose bounds meet these.
    template <class Visit>
    void query(Vector3 lo, Vector3 hi, Visit&& visit) const
    {
        const uint32_t stamp = nextStamp();
        // Bounds are checked here, before the caller looks at the item at all.
        auto meets = [&](const Item& it) {
            return it.lo.x <= hi.x && lo.x <= it.hi.x && it.lo.y <= hi.y && lo.y <= it.hi.y && it.lo.z <= hi.z &&
                   lo.z <= it.hi.z;
        };
        for (const Item& it : m_oversize)
            if (meets(it)) offer(it.id, stamp, visit);
        int x0, z0, x1, z1;
        if (!cellRange(lo, hi, x0, z0, x1, z1)) return;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                for (const Item& it : m_cells[static_cast<std::size_t>(z * m_nx + x)])
                    if (meets(it)) offer(it.id, stamp, visit);
    }

    // Walks the cells a ray crosses within maxDistance (dir of unit length), nearest first,
    // calling visit(id) for their items; visit returns the distance beyond which nothing more
    // is wanted (the nearest hit so far, or maxDistance for every hit).
    template <class Visit>
    void cast(Vector3 origin, Vector3 dir, float maxDistance, Visit&& visit) const;

private:
    template <class Visit>
    void offer(int id, uint32_t stamp, Visit&& visit) const
    {
        uint32_t& s = m_stamps[static_cast<std::size_t>(id)];
        if (s == stamp) return;
        s = stamp;
        visit(id);
    }
    uint32_t nextStamp() const;
    bool cellRange(Vector3 lo, Vector3 hi, int& x0, int& z0, int& x1, int& z1) const;
    bool isOversize(const Item& item) const;
    void noteId(int id) const;

    float m_minX = 0.f, m_minZ = 0.f, m_cell = 1.f, m_pad = 0.f;
    int m_nx = 0, m_nz = 0;
    std::vector<std::vector<Item>> m_cells;
    std::vector<Item> m_oversize;
    std::size_t m_count = 0;
    std::size_t m_builtFor = 0;
    std::vector<float> m_sizes;  // scratch of rebuild
    mutable std::vector<uint32_t> m_stamps;
    mutable uint32_t m_stamp = 0;
};

template <class Visit>
void ColliderGrid::cast(Vector3 origin, Vector3 dir, float maxDistance, Visit&& visit) const
{
    const uint32_t stamp = nextStamp();
    float limit = maxDistance;
    for (const Item& it : m_oversize) offer(it.id, stamp, [&](int i) { limit = visit(i); });
    if (m_nx == 0) return;
    // Clip the ray to the grid's rectangle.
    const float maxX = m_minX + m_cell * static_cast<float>(m_nx);
    const float maxZ = m_minZ + m_cell * static_cast<float>(m_nz);
    float t0 = 0.f, t1 = maxDistance;
    auto clip = [&](float o, float d, float lo, float hi) {
        if (d == 0.f) return o >= lo && o <= hi;
        float a = (lo - o) / d, b = (hi - o) / d;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!clip(origin.x, dir.x, m_minX, maxX) || !clip(origin.z, dir.z, m_minZ, maxZ)) return;
    const float px = origin.x + dir.x * t0, pz = origin.z + dir.z * t0;
    int ix = std::clamp(static_cast<int>(std::floor((px - m_minX) / m_cell)), 0, m_nx - 1);
    int iz = std::clamp(static_cast<int>(std::floor((pz - m_minZ) / m_cell)), 0, m_nz - 1);
    const float inf = std::numeric_limits<float>::infinity();
    const int sx = dir.x > 0.f ? 1 : -1, sz = dir.z > 0.f ? 1 : -1;
    float tx = dir.x != 0.f ? t0 + (m_minX + m_cell * static_cast<float>(ix + (sx > 0)) - px) / dir.x : inf;
    float tz = dir.z != 0.f ? t0 + (m_minZ + m_cell * static_cast<float>(iz + (sz > 0)) - pz) / dir.z : inf;
    const float dx = dir.x != 0.f ? m_cell / std::fabs(dir.x) : inf;
    const float dz = dir.z != 0.f ? m_cell / std::fabs(dir.z) : inf;
    float enter = t0;
    for (;;) {
        // Items are padded into their neighbour cells, so a ray grazing a cell corner, which
        // the walk may step around, still meets what lies there.
        if (enter > limit + m_pad) return;
        for (const Item& it : m_cells[static_cast<std::size_t>(iz * m_nx + ix)])
            offer(it.id, stamp, [&](int i) { limit = visit(i); });
        if (!(std::min(tx, tz) <= t1) || std::min(tx, tz) == inf) return;  // a vertical ray crosses one cell
        if (tx < tz) {
            enter = tx;
            tx += dx;
            ix += sx;
            if (ix < 0 || ix >= m_nx) return;
        } else {
            enter = tz;
            tz += dz;
            iz += sz;
            if (iz < 0 || iz >= m_nz) return;
        }
    }
}

}  // namespace engine
