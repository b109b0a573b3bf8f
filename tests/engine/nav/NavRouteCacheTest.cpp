#include "engine/nav/NavGrid.h"
#include "engine/nav/NavWaypointGraph.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A ladder of way-points 10 apart: two rails (0-1-2-3 and 4-5-6-7) with rungs at both ends
// and a lone node 8 off to the side.
const std::vector<Vector3> kNodes = {{0, 0, 0},  {10, 0, 0},  {20, 0, 0},  {30, 0, 0}, {0, 0, 10},
                                     {10, 0, 10}, {20, 0, 10}, {30, 0, 10}, {60, 0, 5}};
const std::vector<int> kEdges = {0, 1, 1, 2, 2, 3, 4, 5, 5, 6, 6, 7, 0, 4, 3, 7};

class NavRouteCacheTest : public testsupport::EngineTest {
protected:
    NavWaypointGraph& graph(const std::string& name)
    {
        auto& g = scene().createObject(name).addComponent<NavWaypointGraph>();
        g.setNodes(kNodes);
        g.setEdges(kEdges);
        return g;
    }
    std::vector<Vector3> route(const NavWaypointGraph& g, Vector3 from, Vector3 to)
    {
        std::vector<Vector3> corners;
        g.findPath(from, to, corners);
        return corners;
    }
};

TEST_F(NavRouteCacheTest, StudentsGoingTheSameWayShareOneSearch)
{
    NavWaypointGraph& g = graph("paths");
    const std::vector<Vector3> first = route(g, {-1, 0, 1}, {31, 0, -1});
    EXPECT_EQ(first, (std::vector<Vector3>{{-1, 0, 1}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {31, 0, -1}}));
    EXPECT_EQ(g.searchCount(), 1u);
    EXPECT_EQ(route(g, {-1, 0, 1}, {31, 0, -1}), first);
    // Another student near the same nodes: the same way between them, its own ends.
    EXPECT_EQ(route(g, {1, 0, -1}, {29, 0, -2}),
              (std::vector<Vector3>{{1, 0, -1}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {29, 0, -2}}));
    EXPECT_EQ(g.searchCount(), 1u);

    // A goal that cannot be reached ends at the reachable node nearest that goal point, which
    // goals sharing a nearest node do not share: such routes are always searched.
    EXPECT_EQ(route(g, {0, 0, 0}, {60, 0, 30}).back(), (Vector3{30, 0, 10}));
    EXPECT_EQ(route(g, {0, 0, 0}, {60, 0, -20}).back(), (Vector3{30, 0, 0}));
    EXPECT_EQ(g.searchCount(), 3u);
}

struct Change {
    const char* what;
    std::function<void(NavWaypointGraph&)> apply;
};

// After any change the graph searches again, and gives what a graph built that way from the
// start gives.
TEST_F(NavRouteCacheTest, ChangingTheGraphForgetsItsRoutes)
{
    const std::vector<Change> changes = {
        {"an edge on the way removed",
         [](NavWaypointGraph& g) {
             std::vector<int> e = kEdges;
             e.erase(e.begin() + 2, e.begin() + 4);  // 1-2
             g.setEdges(e);
         }},
        {"a shortcut connected", [](NavWaypointGraph& g) { g.connect(0, 7); }},
        {"a node moved",
         [](NavWaypointGraph& g) {
             std::vector<Vector3> n = kNodes;
             n[1] = {10, 0, 40};
             g.setNodes(n);
         }},
        {"the graph's object moved", [](NavWaypointGraph& g) { g.transform().setPosition({0, 0, 5}); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        resetEngine();
        NavWaypointGraph& cached = graph("cached");
        const Vector3 from{-1, 0, 1}, to{31, 0, 1};
        route(cached, from, to);
        ASSERT_EQ(cached.searchCount(), 1u);
        c.apply(cached);

        NavWaypointGraph& fresh = graph("fresh");
        c.apply(fresh);
        EXPECT_EQ(route(cached, from, to), route(fresh, from, to));
        EXPECT_EQ(cached.searchCount(), 2u);
        EXPECT_EQ(route(cached, from, to), route(fresh, from, to)) << "and the new route is remembered";
        EXPECT_EQ(cached.searchCount(), 2u);
    }
}

// A 12 x 6 grid of 2-unit cells with a wall across it and a gap at the top.
const std::vector<std::string> kYard = {
    "......#.....", "......#.....", "......#.....", "......#.....", "......#.....", "............",
};

NavGrid& yard(Scene& scene, const std::string& name)
{
    auto& g = scene.createObject(name).addComponent<NavGrid>();
    g.setCellSize(2.f);
    g.setSize(12, 6);
    g.setRows(kYard);
    return g;
}

std::vector<Vector3> gridRoute(const NavGrid& g, Vector3 from, Vector3 to)
{
    std::vector<Vector3> corners;
    g.findPath(from, to, corners);
    return corners;
}

// Two students between the same cells share one search and each keeps its own ends; a
// cut-off goal is always searched; closing a cell forgets the routes, and what follows is
// what a grid built that way from the start gives.
TEST_F(NavRouteCacheTest, GridRoutesBetweenTheSameCellsShareOneSearch)
{
    NavGrid& g = yard(scene(), "cached");
    const std::vector<Vector3> first = gridRoute(g, {1.2f, 0, 1.1f}, {22.5f, 0, 1.5f});
    EXPECT_EQ(g.searchCount(), 1u);
    const std::vector<Vector3> second = gridRoute(g, {1.7f, 0, 1.9f}, {22.1f, 0, 1.2f});
    EXPECT_EQ(g.searchCount(), 1u);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(second.front(), (Vector3{1.7f, 0, 1.9f}));
    EXPECT_EQ(second.back(), (Vector3{22.1f, 0, 1.2f}));
    for (std::size_t i = 1; i + 1 < first.size(); ++i) EXPECT_EQ(first[i], second[i]);

    NavGrid& fresh = yard(scene(), "fresh");
    fresh.setBlocked(6, 5, true);
    const Vector3 walledOff{22.5f, 0, 1.5f};
    const std::vector<Vector3> cut = gridRoute(fresh, {1.2f, 0, 1.1f}, walledOff);
    gridRoute(fresh, {1.2f, 0, 1.1f}, walledOff);
    EXPECT_EQ(fresh.searchCount(), 2u);
    EXPECT_EQ(cut.back(), (Vector3{11, 0, 1}));

    g.setBlocked(6, 5, true);
    EXPECT_EQ(gridRoute(g, {1.2f, 0, 1.1f}, walledOff), cut);
    EXPECT_EQ(g.searchCount(), 2u);
    g.setBlocked(6, 5, false);
    EXPECT_EQ(gridRoute(g, {1.2f, 0, 1.1f}, {22.5f, 0, 1.5f}), first);
    EXPECT_EQ(g.searchCount(), 3u);
}

}  // namespace
