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
    const int n = static_cast<int>(m_nodes.size());
    m_links.assign(m_nodes.size(), {});
    bool malformed = m_edges.size() % 2 != 0;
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
    for (auto& l : m_links) {
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
    }
    if (malformed)
        Log::error("way-point graph '" + gameObject().path() + "': edges must be pairs of node numbers below " +
                   std::to_string(n) + "; the others are ignored");
}

std::vector<Vector3> NavWaypointGraph::worldNodes() const
{
    std::vector<Vector3> out;
    out.reserve(m_nodes.size());
    const Transform& t = transform();
    for (const Vector3& p : m_nodes) out.push_back(t.transformPoint(p));
    return out;
}

int NavWaypointGraph::nearest(const std::vector<Vector3>& world, Vector3 p) const
{
    int best = -1;
    float bestD = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < world.size(); ++i) {
        const float d = (world[i] - p).sqrLength();
        if (d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

float NavWaypointGraph::distanceTo(Vector3 p) const
{
    const std::vector<Vector3> world = worldNodes();
    const int n = nearest(world, p);
    return n < 0 ? std::numeric_limits<float>::infinity() : Vector3::distance(world[static_cast<std::size_t>(n)], p);
}

bool NavWaypointGraph::findPath(Vector3 start, Vector3 goal, std::vector<Vector3>& corners) const
{
    if (m_dirty) rebuild();
    corners.assign(1, start);
    const std::vector<Vector3> world = worldNodes();
    const int from = nearest(world, start);
    const int to = nearest(world, goal);
    if (from < 0) return false;

    const std::size_t n = world.size();
    std::vector<float> cost(n, std::numeric_limits<float>::infinity());
    std::vector<int> parent(n, -1);
    std::vector<char> closed(n, 0);
    NavOpenList open;
    cost[static_cast<std::size_t>(from)] = 0.f;
    const float h0 = Vector3::distance(world[static_cast<std::size_t>(from)], world[static_cast<std::size_t>(to)]);
    open.push({h0, h0, from});
    int best = from;
    float bestD = std::numeric_limits<float>::infinity();
    bool reached = false;
    while (!open.empty()) {
        const NavOpenList::Item item = open.pop();
        const std::size_t i = static_cast<std::size_t>(item.node);
        if (closed[i]) continue;
        closed[i] = 1;
        if (item.node == to) {
            reached = true;
            break;
        }
        const float d = (world[i] - goal).sqrLength();
        if (d < bestD || (d == bestD && item.node < best)) {
            bestD = d;
            best = item.node;
        }
        for (int next : m_links[i]) {
            const std::size_t j = static_cast<std::size_t>(next);
            if (closed[j]) continue;
            const float g = cost[i] + Vector3::distance(world[i], world[j]);
            if (g >= cost[j]) continue;
            cost[j] = g;
            parent[j] = item.node;
            const float h = Vector3::distance(world[j], world[static_cast<std::size_t>(to)]);
            open.push({g + h, h, next});
        }
    }
    std::vector<int> route;
    for (int k = reached ? to : best; k >= 0; k = parent[static_cast<std::size_t>(k)]) route.push_back(k);
    std::reverse(route.begin(), route.end());
    for (int k : route) corners.push_back(world[static_cast<std::size_t>(k)]);
    if (reached) corners.push_back(goal);
    // Legs of zero length (standing on a node, or the goal on one) are not corners.
    corners.erase(std::unique(corners.begin(), corners.end(),
                              [](Vector3 a, Vector3 b) { return (a - b).sqrLength() < 1e-12f; }),
                  corners.end());
    return reached;
}

}  // namespace engine
