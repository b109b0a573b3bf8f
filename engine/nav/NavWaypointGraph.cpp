/*
 * Finds routes over a hand-placed node network with an A* search, and keeps the results for later
 * requests. Edits only mark the graph dirty; the next query goes through refreshWorld, which
 * rebuilds the links and world positions when needed. Both steps raise m_version, and a remembered
 * route counts only while its stored version equals it. findPath turns its two points into nodes,
 * looks in the remembered routes and runs search on a miss. The queries are const yet write shared
 * scratch and caches, so calls on one graph must not overlap.
 */
#include "engine/nav/NavWaypointGraph.h"

#include "engine/core/FieldVisitor.h"
#include "engine/nav/NavOpenList.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <limits>

namespace engine {

void NavWaypointGraph::setNodes(std::vector<Vector3> nodes)
{
    m_nodes = std::move(nodes);
    m_dirty = true;
}

void NavWaypointGraph::setEdges(std::vector<int> edges)
{
    m_edges = std::move(edges);
    m_dirty = true;
}

void NavWaypointGraph::connect(int a, int b)
{
    m_edges.push_back(a);
    m_edges.push_back(b);
    m_dirty = true;
}

// The visitor is handed both lists by reference and may have replaced them, so the links are
// marked stale after every visit.
void NavWaypointGraph::fields(FieldVisitor& v)
{
    NavGraph::fields(v);
    v.field("nodes", m_nodes);
    v.field("edges", m_edges);
    m_dirty = true;
}

void NavWaypointGraph::rebuild() const
{
    m_dirty = false;
    // The node list may differ while the object has not moved; without this, refreshWorld would
    // see the same placement and keep the old world positions.
    m_worldValid = false;
    ++m_version;
    const int n = static_cast<int>(m_nodes.size());
    m_links.assign(m_nodes.size(), {});
    bool malformed = m_edges.size() % 2 != 0;
    // The bound leaves out an unpaired last number: edges 0, 1, 2 link nodes 0 and 1, and the 2 is
    // only reported.
    for (std::size_t i = 0; i + 1 < m_edges.size(); i += 2) {
        const int a = m_edges[i];
        const int b = m_edges[i + 1];
        if (a < 0 || b < 0 || a >= n || b >= n) {
            malformed = true;
            continue;
        }
        if (a == b) continue;
        m_links[static_cast<std::size_t>(a)].push_back(b);
        m_links[static_cast<std::size_t>(b)].push_back(a);
    }
    // A pair listed twice or in both directions becomes one link: 0, 1, 1, 0 first gives node 0
    // the links 1, 1, then just 1.
    for (auto& l : m_links) {
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
    }
    if (malformed)
        Log::error("way-point graph '" + gameObject().path() + "': edges must be pairs of node numbers below " +
                   std::to_string(n) + "; the others are ignored");
}

void NavWaypointGraph::refreshWorld() const
{
    if (m_dirty) rebuild();
    const Transform& t = transform();
    const Vector3 at = t.position();
    const Quaternion rotation = t.rotation();
    const Vector3 scale = t.lossyScale();
    // The comparison is exact, so the slightest move, turn or scaling recomputes every node.
    // Routes must go too, since uneven scaling can change which one is shortest.
    if (m_worldValid && at == m_placedAt && rotation == m_placedRotation && scale == m_placedScale) return;
    m_worldValid = true;
    m_placedAt = at;
    m_placedRotation = rotation;
    m_placedScale = scale;
    m_world.resize(m_nodes.size());
    for (std::size_t i = 0; i < m_nodes.size(); ++i) m_world[i] = t.transformPoint(m_nodes[i]);
    ++m_version;
}

// Reads m_world, so refreshWorld must have run first. The strict comparison gives a tie to the
// lower node number, and a graph without nodes yields -1.
int NavWaypointGraph::nearest(Vector3 p) const
{
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < m_world.size(); ++i) {
        const float d = (m_world[i] - p).sqrLength();
        if (d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

float NavWaypointGraph::distanceTo(Vector3 p) const
{
    refreshWorld();
    const int n = nearest(p);
    return n < 0 ? std::numeric_limits<float>::infinity() : Vector3::distance(m_world[static_cast<std::size_t>(n)], p);
}

// The straight-line estimate never exceeds the true remaining length, so the first time the target
// is taken from the open list its route is a shortest one.
bool NavWaypointGraph::search(int from, int to, Vector3 goal) const
{
    ++m_searches;
    const std::size_t n = m_world.size();
    // The scratch is resized only when the node count changes. Stamp 0 then means untouched,
    // because the first search after it uses 1.
    if (m_cost.size() != n) {
        m_cost.assign(n, 0.f);
        m_parent.assign(n, -1);
        m_seen.assign(n, 0u);
        m_closed.assign(n, 0u);
        m_stamp = 0;
    }
    if (++m_stamp == 0) {  // the stamps wrapped: start them afresh
        std::fill(m_seen.begin(), m_seen.end(), 0u);
        std::fill(m_closed.begin(), m_closed.end(), 0u);
        m_stamp = 1;
    }
    const uint32_t id = m_stamp;
    const Vector3 target = m_world[static_cast<std::size_t>(to)];
    m_open.clear();
    m_cost[static_cast<std::size_t>(from)] = 0.f;
    m_parent[static_cast<std::size_t>(from)] = -1;
    m_seen[static_cast<std::size_t>(from)] = id;
    const float h0 = Vector3::distance(m_world[static_cast<std::size_t>(from)], target);
    m_open.push({h0, h0, from});
    int best = from;
    float bestD = std::numeric_limits<float>::infinity();
    bool reached = false;
    while (!m_open.empty()) {
        const NavOpenList::Item item = m_open.pop();
        const std::size_t i = static_cast<std::size_t>(item.node);
        // A node is pushed again whenever a cheaper way to it turns up; its older, dearer entries
        // surface later and are dropped here.
        if (m_closed[i] == id) continue;
        m_closed[i] = id;
        if (item.node == to) {
            reached = true;
            break;
        }
        // Measured to the goal point rather than the target node, so a failed search ends as close
        // as it can to where the agent wants to be. The start node is closed first, so best always
        // names a reachable node.
        const float d = (m_world[i] - goal).sqrLength();
        if (d < bestD || (d == bestD && item.node < best)) {
            bestD = d;
            best = item.node;
        }
        for (int next : m_links[i]) {
            const std::size_t j = static_cast<std::size_t>(next);
            if (m_closed[j] == id) continue;
            const float g = m_cost[i] + Vector3::distance(m_world[i], m_world[j]);
            if (m_seen[j] == id && g >= m_cost[j]) continue;
            m_seen[j] = id;
            m_cost[j] = g;
            m_parent[j] = item.node;
            const float h = Vector3::distance(m_world[j], target);
            m_open.push({g + h, h, next});
        }
    }
    m_route.clear();
    // Parents lead backwards from the end node, and the start's parent of -1 stops the walk; the
    // list is then reversed into travel order.
    for (int k = reached ? to : best; k >= 0; k = m_parent[static_cast<std::size_t>(k)]) m_route.push_back(k);
    std::reverse(m_route.begin(), m_route.end());
    return reached;
}

bool NavWaypointGraph::findPath(Vector3 start, Vector3 goal, std::vector<Vector3>& corners) const
{
    refreshWorld();
    // The start is written before anything can fail, so a graph without nodes still returns one
    // corner.
    corners.assign(1, start);
    const int from = nearest(start);
    const int to = nearest(goal);
    if (from < 0) return false;

    // Only routes that reach their goal node are remembered: one that does not ends at the
    // node nearest the goal point itself, which differs between goals sharing a node.
    Route& slot = m_routes[(static_cast<std::size_t>(from) * 131u + static_cast<std::size_t>(to)) % kRoutes];
    // Each pair of nodes maps to one slot, and a newer route overwrites the older. From 2 to 5
    // gives 267, slot 11 of 64, which 0 to 11 also uses, so both ends must be compared as well.
    const std::vector<int>* route = &m_route;
    bool reached;
    if (slot.version == m_version && slot.from == from && slot.to == to) {
        route = &slot.nodes;
        reached = true;
    } else {
        reached = search(from, to, goal);
        if (reached) {
            slot.version = m_version;
            slot.from = from;
            slot.to = to;
            slot.nodes.assign(m_route.begin(), m_route.end());
        }
    }
    for (int k : *route) corners.push_back(m_world[static_cast<std::size_t>(k)]);
    if (reached) corners.push_back(goal);
    // Legs of zero length (standing on a node, or the goal on one) are not corners.
    corners.erase(std::unique(corners.begin(), corners.end(),
                              [](Vector3 a, Vector3 b) { return (a - b).sqrLength() < 1e-12f; }),
                  corners.end());
    return reached;
}

}  // namespace engine
