/*
 * Keeps references to the running graphs and agents, moves the agents each step and hands route
 * requests to one graph. Objects that died without leaving stay listed until the next step drops
 * them, so the other methods check each reference before using it.
 */
#include "engine/nav/NavWorld.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGraph.h"

#include <algorithm>
#include <limits>

namespace engine {

NavWorld::NavWorld() = default;
NavWorld::~NavWorld() = default;

void NavWorld::addGraph(NavGraph& graph)
{
    // Serials rise with every join, so a graph that leaves and comes back gets a new one.
    graph.m_serial = m_nextSerial++;
    m_graphs.emplace_back(graph);
}

void NavWorld::removeGraph(NavGraph& graph) { std::erase(m_graphs, Ref<NavGraph>(graph)); }

void NavWorld::addAgent(NavAgent& agent) { m_agents.emplace_back(agent); }

void NavWorld::removeAgent(NavAgent& agent) { std::erase(m_agents, Ref<NavAgent>(agent)); }

std::size_t NavWorld::agentCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_agents.begin(), m_agents.end(), [](const Ref<NavAgent>& a) { return a.alive(); }));
}

void NavWorld::step(float dt)
{
    std::erase_if(m_agents, [](const Ref<NavAgent>& a) { return !a.alive(); });
    std::erase_if(m_graphs, [](const Ref<NavGraph>& g) { return !g.alive(); });
    // Moving an agent runs no hooks, so the list cannot change under the loop.
    for (const Ref<NavAgent>& ref : m_agents)
        if (NavAgent* a = ref.get(); a && a->isActiveAndEnabled()) a->move(dt);
}

const NavGraph* NavWorld::graphFor(Vector3 start, uint32_t graphMask) const
{
    const NavGraph* best = nullptr;
    float bestD = std::numeric_limits<float>::infinity();
    for (const Ref<NavGraph>& ref : m_graphs) {
        const NavGraph* g = ref.get();
        if (!g || !g->isActiveAndEnabled()) continue;
        const int index = g->graphIndex();
        // The range test must come before the shift, which is undefined for a negative count or
        // one of 32 and above. Mask 5 allows indices 0 and 2.
        if (index < 0 || index >= 32 || !((graphMask >> index) & 1u)) continue;
        const float d = g->distanceTo(start);
        // The first allowed graph is taken whatever its distance, even infinity from one without
        // nodes. On equal distance and index the earlier graph stays.
        if (!best || d < bestD || (d == bestD && index < best->graphIndex())) {
            best = g;
            bestD = d;
        }
    }
    return best;
}

bool NavWorld::findPath(Vector3 start, Vector3 goal, uint32_t graphMask, std::vector<Vector3>& corners) const
{
    // Only the chosen graph is asked; when it cannot reach the goal, no other is tried.
    if (const NavGraph* g = graphFor(start, graphMask)) return g->findPath(start, goal, corners);
    corners = {start, goal};
    return true;
}

}  // namespace engine
