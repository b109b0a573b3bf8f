#pragma once

#include "engine/nav/NavGraph.h"

#include <vector>

namespace engine {

// Way-points joined by two-way edges. Nodes are in the object's local space; `edges` lists
// node numbers in pairs (a0, b0, a1, b1, ...). An agent walks straight to the node nearest
// to it, along edges to the node nearest its goal, then straight to the goal. When that node
// lies in another part of the graph, the route ends at the reachable node nearest the goal.
class NavWaypointGraph : public NavGraph {
public:
    const std::vector<Vector3>& nodes() const { return m_nodes; }
    void setNodes(std::vector<Vector3> nodes);
    const std::vector<int>& edges() const { return m_edges; }
    void setEdges(std::vector<int> edges);
    void connect(int a, int b);

    bool findPath(Vector3 start, Vector3 goal, std::vector<Vector3>& corners) const override;
    float distanceTo(Vector3 p) const override;

    void fields(FieldVisitor& v) override;

private:
    void rebuild() const;
    int nearest(const std::vector<Vector3>& world, Vector3 p) const;
    std::vector<Vector3> worldNodes() const;

    std::vector<Vector3> m_nodes;
    std::vector<int> m_edges;

    mutable bool m_dirty = true;
    mutable std::vector<std::vector<int>> m_links;
};

}  // namespace engine
