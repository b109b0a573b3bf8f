#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class NavAgent;
class NavGraph;

// The running graphs and agents of one engine. Each physics step walks every running agent
// along its path, after the behaviours' physics step and before the physics world.
class NavWorld {
public:
    NavWorld();
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    void step(float dt);

    // The route from start toward goal on the graph the mask allows that lies nearest to
    // start (ties: the lower graph index, then the graph that started running first); a
    // straight line when the mask allows no running graph. False when goal cannot be
    // reached: the route then ends at the reachable point nearest to it.
    bool findPath(Vector3 start, Vector3 goal, uint32_t graphMask, std::vector<Vector3>& corners) const;
    const NavGraph* graphFor(Vector3 start, uint32_t graphMask) const;

    std::size_t agentCount() const;

    // Graphs and agents join when they start running and leave when they stop.
    void addGraph(NavGraph& graph);
    void removeGraph(NavGraph& graph);
    void addAgent(NavAgent& agent);
    void removeAgent(NavAgent& agent);

private:
    std::vector<Ref<NavGraph>> m_graphs;  // join order
    std::vector<Ref<NavAgent>> m_agents;  // join order
    uint64_t m_nextSerial = 1;
};

}  // namespace engine
