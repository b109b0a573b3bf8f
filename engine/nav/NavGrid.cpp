/*
 * Finds routes over a grid of open and blocked cells given as text rows. The rows are the source;
 * rebuild() turns them into the padded m_blocked when m_dirty is set, and findPath() and
 * isBlocked() do so before reading it. findPath() picks a start and a goal cell, takes the cell
 * route from a small cache or from search(), reduces it to its turning points and lets smooth()
 * pull it straight. A change of m_version makes cached routes stale. The searches share member
 * buffers even though they are const, so calls on one grid must not overlap.
 */
#include "engine/nav/NavGrid.h"

#include "engine/core/FieldVisitor.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kDiagonal = 1.41421356f;

// Length of the shortest eight-way route on an empty grid, in cells: for 5 and 2 it is 5 + 0.414 *
// 2 = 5.83, two diagonal steps and three straight ones. Walls only lengthen a route, so search()
// can use it as an estimate that isn't too high.
float octile(int dx, int dz)
{
    const float a = static_cast<float>(std::abs(dx));
    const float b = static_cast<float>(std::abs(dz));
    return std::max(a, b) + (kDiagonal - 1.f) * std::min(a, b);
}

}  // namespace

void NavGrid::setSize(int width, int height)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    // A new size discards all marks and leaves every cell open.
    m_rows.assign(static_cast<std::size_t>(m_height), std::string(static_cast<std::size_t>(m_width), '.'));
    m_dirty = true;
}

void NavGrid::setRows(std::vector<std::string> rows)
{
    // Width and height stay as they are; rebuild() reports rows that exceed them.
    m_rows = std::move(rows);
    m_dirty = true;
}

void NavGrid::fields(FieldVisitor& v)
{
    NavGraph::fields(v);
    v.field("origin", m_origin);
    v.field("cellSize", m_cellSize);
    v.field("width", m_width);
    v.field("height", m_height);
    v.field("rows", m_rows);
    // The visitor may have written to the fields, so the derived data is rebuilt after any visit.
    m_dirty = true;
}

void NavGrid::rebuild() const
{
    m_dirty = false;
    const std::size_t n = static_cast<std::size_t>(std::max(0, m_width)) * static_cast<std::size_t>(std::max(0, m_height));
    // One blocked cell of border all round, so a search's neighbour needs no bounds check.
    m_stride = m_width + 2;
    // Everything starts blocked and the inside is then opened, which leaves the border: a 3 x 2
    // grid takes 5 x 4 = 20 entries.
    m_blocked.assign(static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(std::max(0, m_height) + 2), 1);
    for (int z = 0; z < m_height; ++z)
        for (int x = 0; x < m_width; ++x) m_blocked[padded(x, z)] = 0;
    bool malformed = m_rows.size() > static_cast<std::size_t>(std::max(0, m_height));
    // Missing rows and short rows are not an error; their cells stay open.
    for (int z = 0; z < m_height && z < static_cast<int>(m_rows.size()); ++z) {
        const std::string& row = m_rows[static_cast<std::size_t>(z)];
        if (row.size() > static_cast<std::size_t>(m_width)) malformed = true;
        for (int x = 0; x < m_width && x < static_cast<int>(row.size()); ++x) {
            const char c = row[static_cast<std::size_t>(x)];
            if (c == '.') continue;
            m_blocked[padded(x, z)] = 1;  // an unknown mark blocks, to be safe
            if (c != '#') malformed = true;
        }
    }
    if (malformed)
        Log::error("nav grid '" + gameObject().path() +
                   "': rows do not match its width x height of '.' and '#'; the extra is ignored");
    // Stamps mean something only against the counter, so both start over together.
    m_state.assign(n, SearchCell{});
    m_searchId = 0;
    ++m_version;
}

bool NavGrid::walkable(int x, int z) const
{
    // Reads m_blocked, so the caller must have rebuilt a dirty grid. The range tests come first
    // because they guard the index.
    return x >= 0 && z >= 0 && x < m_width && z < m_height && !m_blocked[padded(x, z)];
}

bool NavGrid::isBlocked(int x, int z) const
{
    if (m_dirty) rebuild();
    return !walkable(x, z);
}

void NavGrid::setBlocked(int x, int z, bool blocked)
{
    if (x < 0 || z < 0 || x >= m_width || z >= m_height) return;
    // Short data is filled up with open cells first, which is how rebuild() reads it anyway.
    if (m_rows.size() < static_cast<std::size_t>(m_height)) m_rows.resize(static_cast<std::size_t>(m_height));
    std::string& row = m_rows[static_cast<std::size_t>(z)];
    if (row.size() < static_cast<std::size_t>(m_width)) row.resize(static_cast<std::size_t>(m_width), '.');
    row[static_cast<std::size_t>(x)] = blocked ? '#' : '.';
    // Patching the one cell spares a full rebuild. While the grid is dirty m_blocked may have
    // another size, so only the row is written and the coming rebuild picks it up.
    if (!m_dirty) m_blocked[padded(x, z)] = blocked ? 1 : 0;
    ++m_version;
}

Vector3 NavGrid::corner() const
{
    return transform().position() + m_origin;
}

bool NavGrid::cellAt(Vector3 world, int& x, int& z) const
{
    if (!(m_cellSize > 0.f)) return false;
    const Vector3 c = corner();
    const float u = (world.x - c.x) / m_cellSize;
    const float v = (world.z - c.z) / m_cellSize;
    // Written as a negation so that NaN fails too, and done before the casts, since converting a
    // float outside int's range is undefined.
    if (!(u >= 0.f && v >= 0.f && u < static_cast<float>(m_width) && v < static_cast<float>(m_height))) return false;
    x = std::min(static_cast<int>(u), m_width - 1);
    z = std::min(static_cast<int>(v), m_height - 1);
    return true;
}

Vector3 NavGrid::cellCentre(int x, int z) const
{
    const Vector3 c = corner();
    return {c.x + (static_cast<float>(x) + 0.5f) * m_cellSize, c.y, c.z + (static_cast<float>(z) + 0.5f) * m_cellSize};
}

float NavGrid::distanceTo(Vector3 p) const
{
    // An infinite distance keeps an empty grid from being the nearest graph.
    if (!(m_cellSize > 0.f) || m_width <= 0 || m_height <= 0) return std::numeric_limits<float>::infinity();
    const Vector3 c = corner();
    const float maxX = c.x + static_cast<float>(m_width) * m_cellSize;
    const float maxZ = c.z + static_cast<float>(m_height) * m_cellSize;
    // The gap to the grid's rectangle along one axis, 0 inside it: for a grid from 0 to 10 and p.x
    // = 12, the largest of -12, 0 and 2 is 2. Height counts as well, which tells grids on
    // different floors apart.
    const float dx = std::max({c.x - p.x, 0.f, p.x - maxX});
    const float dz = std::max({c.z - p.z, 0.f, p.z - maxZ});
    const float dy = p.y - c.y;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Takes a point in cell units, which may lie outside the grid, and returns the cell with the
// nearest centre, or -1 if none is walkable. The strict comparison gives ties to the first cell in
// row order.
int NavGrid::nearestWalkable(float u, float v) const
{
    // Rare (a start or goal off the walkable area), so a full scan is good enough.
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    for (int z = 0; z < m_height; ++z)
        for (int x = 0; x < m_width; ++x) {
            if (!walkable(x, z)) continue;
            const float du = static_cast<float>(x) + 0.5f - u;
            const float dv = static_cast<float>(z) + 0.5f - v;
            const float d = du * du + dv * dv;
            if (d < bestD) {
                bestD = d;
                best = z * m_width + x;
            }
        }
    return best;
}

// A* over eight neighbours, with costs in cells. Both cells must be walkable and m_blocked
// current. The result is left in the parent links of m_state, which findPath() walks back from
// endCell before another search overwrites them.
bool NavGrid::search(int startCell, int goalCell, float goalU, float goalV, int& endCell) const
{
    // A cell's data counts only if its stamp equals this search's number, so m_state needs no
    // clearing between searches.
    if (++m_searchId == 0) {  // the stamps wrapped: start them afresh
        for (SearchCell& c : m_state) c.seen = c.closed = 0u;
        m_searchId = 1;
    }
    const uint32_t id = m_searchId;
    const int gx = goalCell % m_width;
    const int gz = goalCell / m_width;
    m_open.clear();
    {
        SearchCell& s = m_state[static_cast<std::size_t>(startCell)];
        s.cost = 0.f;
        s.parent = -1;
        s.seen = id;
        const float h = octile(startCell % m_width - gx, startCell / m_width - gz);
        m_open.push({h, h, startCell});
    }
    // The closest cell to the goal point seen so far, for a goal that cannot be reached.
    int best = startCell;
    float bestD = std::numeric_limits<float>::infinity();

    static constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    static constexpr int kDz[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    const uint8_t* blocked = m_blocked.data();
    while (!m_open.empty()) {
        const NavOpenList::Item item = m_open.pop();
        SearchCell& here = m_state[static_cast<std::size_t>(item.node)];
        // A cell is pushed again whenever a cheaper way to it turns up; the first pop closes it
        // and later ones are dropped.
        if (here.closed == id) continue;
        here.closed = id;
        const int x = item.node % m_width;
        const int z = item.node / m_width;
        if (item.node == goalCell) {
            endCell = goalCell;
            return true;
        }
        const float du = static_cast<float>(x) + 0.5f - goalU;
        const float dv = static_cast<float>(z) + 0.5f - goalV;
        const float d = du * du + dv * dv;
        // Equal distances go to the lower cell number, so the choice doesn't depend on the order
        // of visits.
        if (d < bestD || (d == bestD && item.node < best)) {
            bestD = d;
            best = item.node;
        }
        const float g = here.cost;
        const std::size_t p = padded(x, z);
        for (int k = 0; k < 8; ++k) {
            // With a stride of 5 the diagonal (1, 1) is a step of 6, and the cells beside it are
            // at 1 and 5.
            const std::ptrdiff_t step = kDx[k] + kDz[k] * static_cast<std::ptrdiff_t>(m_stride);
            if (blocked[static_cast<std::ptrdiff_t>(p) + step]) continue;
            // No cutting corners.
            if (k >= 4 && (blocked[static_cast<std::ptrdiff_t>(p) + kDx[k]] ||
                           blocked[static_cast<std::ptrdiff_t>(p) + kDz[k] * static_cast<std::ptrdiff_t>(m_stride)]))
                continue;
            const int nx = x + kDx[k];
            const int nz = z + kDz[k];
            // Computed only after the blocked test: a border cell has no entry in m_state.
            const int n = nz * m_width + nx;
            SearchCell& next = m_state[static_cast<std::size_t>(n)];
            if (next.closed == id) continue;
            const float ng = g + (k >= 4 ? kDiagonal : 1.f);
            // At equal cost the first parent stays.
            if (next.seen == id && next.cost <= ng) continue;
            next.seen = id;
            next.cost = ng;
            next.parent = item.node;
            const float h = octile(nx - gx, nz - gz);
            m_open.push({ng + h, h, n});
        }
    }
    // The list ran empty, so every cell reachable from the start was compared and best is the
    // nearest of them to the goal point.
    endCell = best;
    return false;
}

// Walks the cells that the line crosses, from border to border, and fails at the first blocked
// one. It divides by m_cellSize, so the caller must have checked that it is positive.
bool NavGrid::lineOfSight(Vector3 from, Vector3 to) const
{
    const Vector3 c = corner();
    const float pu = (from.x - c.x) / m_cellSize;
    const float pv = (from.z - c.z) / m_cellSize;
    const float qu = (to.x - c.x) / m_cellSize;
    const float qv = (to.z - c.z) / m_cellSize;
    int ix = static_cast<int>(std::floor(pu));
    int iz = static_cast<int>(std::floor(pv));
    const int jx = static_cast<int>(std::floor(qu));
    const int jz = static_cast<int>(std::floor(qv));
    if (!walkable(ix, iz) || !walkable(jx, jz)) return false;
    const float du = qu - pu;
    const float dv = qv - pv;
    const int sx = du > 0.f ? 1 : -1;
    const int sz = dv > 0.f ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    // The fraction of the line at which it meets the next x border: from 0.5 to 3.5 the first is
    // at 0.5 / 3 = 0.167, and each further one comes 1/3 later. A line without x movement gets
    // infinity and so steps in z alone.
    float tMaxX = du != 0.f ? ((static_cast<float>(ix) + (sx > 0 ? 1.f : 0.f)) - pu) / du : inf;
    float tMaxZ = dv != 0.f ? ((static_cast<float>(iz) + (sz > 0 ? 1.f : 0.f)) - pv) / dv : inf;
    const float tDeltaX = du != 0.f ? 1.f / std::fabs(du) : inf;
    const float tDeltaZ = dv != 0.f ? 1.f / std::fabs(dv) : inf;
    // Rounding could carry the walk past the end cell, so the steps are limited. Running out
    // counts as no sight, which merely keeps one more corner in the route.
    for (int guard = std::abs(jx - ix) + std::abs(jz - iz) + 2; (ix != jx || iz != jz) && guard > 0; --guard) {
        if (std::fabs(tMaxX - tMaxZ) < 1e-6f) {
            // Through a cell corner: both cells beside it must be open, as for a diagonal step.
            if (!walkable(ix + sx, iz) || !walkable(ix, iz + sz)) return false;
            ix += sx;
            iz += sz;
            tMaxX += tDeltaX;
            tMaxZ += tDeltaZ;
        } else if (tMaxX < tMaxZ) {
            ix += sx;
            tMaxX += tDeltaX;
        } else {
            iz += sz;
            tMaxZ += tDeltaZ;
        }
        if (!walkable(ix, iz)) return false;
    }
    return ix == jx && iz == jz;
}

// Keeps a point only where the line from the last kept one is cut off: if A sees C but not D, then
// A, B, C, D becomes A, C, D. Neighbouring points are not tested, as they come from a straight run
// of the route. points must not be empty.
void NavGrid::smooth(const std::vector<Vector3>& points, std::vector<Vector3>& out) const
{
    out.assign(1, points.front());
    if (points.size() < 3) {
        if (points.size() == 2) out.push_back(points.back());
        return;
    }
    std::size_t anchor = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        // From a start off the walkable cells this fails at once, so the first cell's centre stays
        // as a corner.
        if (!lineOfSight(points[anchor], points[i])) {
            out.push_back(points[i - 1]);
            anchor = i - 1;
        }
    }
    out.push_back(points.back());
}

// Compares columns and rows separately: at width 10 the cells 12, 23, 34 go one right and one down
// twice, so the middle one is no turn.
bool NavGrid::sameStep(int a, int b, int c) const
{
    return b % m_width - a % m_width == c % m_width - b % m_width && b / m_width - a / m_width == c / m_width - b / m_width;
}

bool NavGrid::findPath(Vector3 start, Vector3 goal, std::vector<Vector3>& corners) const
{
    if (m_dirty) rebuild();
    // Every early return leaves the start as the only corner.
    corners.assign(1, start);
    if (!(m_cellSize > 0.f) || m_width <= 0 || m_height <= 0) return false;

    const Vector3 c = corner();
    int sx = 0, sz = 0, gx = 0, gz = 0;
    const bool startOnGrid = cellAt(start, sx, sz) && walkable(sx, sz);
    const int startCell = startOnGrid ? sz * m_width + sx
                                      : nearestWalkable((start.x - c.x) / m_cellSize, (start.z - c.z) / m_cellSize);
    if (startCell < 0) return false;  // nothing walkable at all
    const float goalU = (goal.x - c.x) / m_cellSize;
    const float goalV = (goal.z - c.z) / m_cellSize;
    const bool goalOnGrid = cellAt(goal, gx, gz) && walkable(gx, gz);
    // A goal off the walkable cells is replaced by the nearest walkable one.
    const int goalCell = goalOnGrid ? gz * m_width + gx : nearestWalkable(goalU, goalV);

    // Only reached goals are remembered: a cut-off route ends nearest the goal point, which
    // goals in the same cell do not share.
    // Two slots per key, the older of them giving way.
    const std::size_t home = (static_cast<std::size_t>(startCell) * 2654435761u + static_cast<std::size_t>(goalCell)) % kRoutes & ~std::size_t{1};
    Route* slot = nullptr;
    for (std::size_t i = home; i < home + 2; ++i)
        if (m_routes[i].version == m_version && m_routes[i].from == startCell && m_routes[i].to == goalCell) slot = &m_routes[i];
    bool reached = true;
    if (slot) {
        slot->used = ++m_uses;
        // Only reached goals are stored, so reached stays true on a hit.
        m_cells.assign(slot->cells.begin(), slot->cells.end());
    } else {
        ++m_searches;
        int endCell = startCell;
        reached = search(startCell, goalCell, goalU, goalV, endCell);
        m_cells.clear();
        // The links run from the end to the start cell, whose parent is -1, hence the reversal.
        for (int n = endCell; n >= 0; n = m_state[static_cast<std::size_t>(n)].parent) m_cells.push_back(n);
        std::reverse(m_cells.begin(), m_cells.end());
        if (reached) {
            Route& a = m_routes[home];
            Route& b = m_routes[home + 1];
            const bool aFree = a.version != m_version;
            const bool bFree = b.version != m_version;
            // A slot from an older version is overwritten first; otherwise the one used longer ago
            // goes.
            Route& into = aFree ? a : bFree ? b : (a.used <= b.used ? a : b);
            into.version = m_version;
            into.used = ++m_uses;
            into.from = startCell;
            into.to = goalCell;
            into.cells.assign(m_cells.begin(), m_cells.end());
        }
    }

    // Keep the cells where the route turns; straight runs add nothing to the pull below.
    m_points.assign(1, start);
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        // The first and last cell have only one neighbour in the route and are kept regardless.
        const bool ends = i == 0 || i + 1 == m_cells.size();
        if (!ends && sameStep(m_cells[i - 1], m_cells[i], m_cells[i + 1])) continue;
        m_points.push_back(cellCentre(m_cells[i] % m_width, m_cells[i] / m_width));
    }
    const bool complete = reached && goalOnGrid;
    // Otherwise the route ends at the centre of its last cell, as the goal point itself can't be
    // walked to.
    if (complete) m_points.push_back(goal);
    smooth(m_points, corners);
    // Drop a zero-length first leg (the agent stood on the first cell's centre).
    if (corners.size() > 1 && (corners[1] - corners[0]).sqrLength() < 1e-12f) corners.erase(corners.begin() + 1);
    return complete;
}

}  // namespace engine
