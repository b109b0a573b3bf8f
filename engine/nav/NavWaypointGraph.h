#pragma once

#include "engine/nav/NavGraph.h"
#include "engine/nav/NavOpenList.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// Way-points joined by two-way edges. Nodes are in the object's local space; `edges` lists
// node numbers in pairs (a0, b0, a1, b1, ...). An agent walks straight to the node nearest
// to it, along edges to the node nearest its goal, then straight to the goal. When that node
// lies in another part of the graph, the route ends at the reachable node nearest the goal.
//
// Routes found between two nodes are remembered (a few dozen, the newest kept), so students
// going the same way share one search; any change of nodes, edges or the object's placement
// forgets them all.
class NavWaypointGraph : public NavGraph {
public:
    const std::vector<Vector3>& nodes() const { return m_nodes; }
    void setNodes(std::vector<Vector3> nodes);
    const std::vector<int>& edges() const { return m_edges; }
    void setEdges(std::vector<int> edges);
    void connect(int a, int b);

    bool findPath(Vector3 start, Vector3 goal, std::vector<Vector3>& corners) const override;
    float distanceTo(Vector3 p) const override;

    // Searches run so far; a request answered from the remembered routes runs none.
    uint64_t searchCount() const { return m_searches; }

    void fields(FieldVisitor& v) override;

private:
    struct Route {
        uint64_t version = 0;  // 0: empty
        int from = -1, to = -1;
        std::vector<int> nodes;
    };
    static constexpr std::size_t kRoutes = 64;

    void rebuild() const;
    void refreshWorld() const;
    int nearest(Vector3 p) const;
    // Fills m_route; true when `to` was reached, else the route ends nearest to goal.
    bool search(int from, int to, Vector3 goal) const;

    std::vector<Vector3> m_nodes;
    std::vector<int> m_edges;

    mutable bool m_dirty = true;
    mutable std::vector<std::vector<int>> m_links;
    // Nodes in world space, for the placement they were computed at.
    mutable std::vector<Vector3> m_world;
    mutable Vector3 m_placedAt;
    mutable Quaternion m_placedRotation;
    mutable Vector3 m_placedScale;
    mutable bool m_worldValid = false;
    mutable uint64_t m_version = 1;  // bumped whenever routes may differ
    // Search scratch, reused between requests: a node's entries are valid for the search
    // whose stamp they carry.
    mutable std::vector<float> m_cost;
    mutable std::vector<int> m_parent;
    mutable std::vector<uint32_t> m_seen;
    mutable std::vector<uint32_t> m_closed;
    mutable uint32_t m_stamp = 0;
    mutable NavOpenList m_open;
    mutable std::vector<int> m_route;
    mutable std::array<Route, kRoutes> m_routes;
    mutable uint64_t m_searches = 0;
};

}  // namespace engine
