/*
 * Sends agents across grids, waypoint graphs and empty ground and checks their route, pace, facing
 * and arrival. A test sets a destination and calls searchPath(), after which the path can be read
 * at once; walking then happens in physics steps as the engine ticks. The tests hold on to a few
 * rules: an arrival is reported once per request and then stays readable, switching an agent off
 * clears its path but keeps the destination, and an unreachable goal is replaced by the nearest
 * point that can be reached.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavWaypointGraph.h"
#include "engine/nav/NavWorld.h"
#include "engine/platform/LogCapture.h"
#include "support/EngineTest.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Sees the agent the way game code does: in its own physics step.
class ArrivalWatcher : public Behaviour {
public:
    NavAgent* agent = nullptr;
    int arrivals = 0;
    double firstSeenAt = -1.0;

protected:
    void fixedUpdate() override
    {
        const bool now = agent->reachedEndOfPath();
        // The agent goes on reporting its arrival for as long as it keeps the path, so only the
        // change from false to true counts as a new one.
        if (now && !m_last) {
            ++arrivals;
            // Keeps the moment of the first arrival only; -1 means none has been seen.
            if (firstSeenAt < 0) firstSeenAt = Engine::current().time().fixedTime();
        }
        m_last = now;
    }

private:
    bool m_last = false;
};

// Adds up the straight legs between neighbouring corners; a path with fewer than two corners has
// length 0.
float pathLength(const std::vector<Vector3>& corners)
{
    float d = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i) d += Vector3::distance(corners[i - 1], corners[i]);
    return d;
}

// A 20 x 20 grid of unit cells with a wall at x = 10 from z = 0 to 14; the way round is at
// the top.
std::vector<std::string> wallRows()
{
    std::vector<std::string> rows(20, std::string(20, '.'));
    // Rows are indexed by z and the characters in a row by x, so this fills column 10 for z 0 to
    // 14 and leaves rows 15 to 19 open.
    for (int z = 0; z < 15; ++z) rows[static_cast<std::size_t>(z)][10] = '#';
    return rows;
}

class NavAgentTest : public testsupport::EngineTest {
protected:
    NavGrid& grid(std::vector<std::string> rows, int index = 0)
    {
        GameObject& o = scene().createObject("grid" + std::to_string(index));
        auto& g = o.addComponent<NavGrid>();
        // The index is the graph's bit number in an agent's mask: index 0 answers to mask 1, index
        // 1 to mask 2.
        g.setGraphIndex(index);
        // Reads the size from the rows before they are moved away. The list must hold at least one
        // row, since front() on an empty one is undefined.
        g.setSize(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
        g.setRows(std::move(rows));
        return g;
    }
    NavAgent& agentAt(Vector3 at, float speed, GameObject* parent = nullptr)
    {
        GameObject& o = scene().createObject("student", parent);
        o.transform().setPosition(at);
        auto& a = o.addComponent<NavAgent>();
        a.setSpeed(speed);
        return a;
    }
    ArrivalWatcher& watch(NavAgent& a)
    {
        auto& w = a.gameObject().addComponent<ArrivalWatcher>();
        w.agent = &a;
        return w;
    }
    void walkTo(NavAgent& a, Vector3 destination)
    {
        // The destination must be set first, since searchPath() takes no goal of its own and works
        // from the stored one.
        a.setDestination(destination);
        a.searchPath();
    }
    // Runs frames until the agent reports arrival; false on timeout.
    bool runUntilArrived(NavAgent& a, float seconds)
    {
        // Counts 30 ticks to a second, so 5 s allow 150 of them, and stops at the first tick that
        // ends in arrival.
        for (int i = 0; i < static_cast<int>(seconds * 30.f) && !a.reachedEndOfPath(); ++i) engine->tick();
        return a.reachedEndOfPath();
    }
    static Vector3 position(const NavAgent& a) { return a.transform().position(); }
};

TEST_F(NavAgentTest, WalksAroundAnObstacleAtItsSpeed)
{
    NavGrid& g = grid(wallRows());
    NavAgent& a = agentAt({2.5f, 0, 2.5f}, 5.f);
    ArrivalWatcher& w = watch(a);
    walkTo(a, {17.5f, 0, 2.5f});

    ASSERT_TRUE(a.hasPath());
    EXPECT_FALSE(a.pathPending());
    EXPECT_FALSE(a.reachedEndOfPath());
    const std::vector<Vector3> path = a.path();
    EXPECT_EQ(path.front(), (Vector3{2.5f, 0, 2.5f}));
    EXPECT_EQ(path.back(), (Vector3{17.5f, 0, 2.5f}));
    // Every stretch stays on walkable cells.
    for (std::size_t i = 1; i < path.size(); ++i)
        for (float t = 0.f; t <= 1.f; t += 0.01f) {
            // Samples each leg at steps of a hundredth. Testing the corners alone would miss a leg
            // that cuts through the wall.
            int x = 0, z = 0;
            ASSERT_TRUE(g.cellAt(Vector3::lerp(path[i - 1], path[i], t), x, z));
            ASSERT_FALSE(g.isBlocked(x, z)) << "leg " << i << " crosses cell " << x << "," << z;
        }
    // Pulled straight round the wall's end through the centres of the two cells beside it
    // (half a cell clear of the corner); the raw eight-way route would be 33.4 long.
    const float length = pathLength(path);
    // In x and z the corners are (2.5, 2.5), (9.5, 15.5), (11.5, 15.5) and (17.5, 2.5). The legs
    // measure about 14.76, 2 and 14.32, together 31.08.
    EXPECT_EQ(path.size(), 4u);
    EXPECT_NEAR(length, std::sqrt(7.f * 7.f + 13.f * 13.f) + 2.f + std::sqrt(6.f * 6.f + 13.f * 13.f), 1e-3f);
    EXPECT_NEAR(a.remainingDistance(), length, 1e-3f);

    // 31.08 units at speed 5 take about 6.2 s, well within the limit.
    ASSERT_TRUE(runUntilArrived(a, 10.f));
    // The loop may stop right after the step that arrived; one more frame lets the watcher notice
    // it.
    frames(1);
    // The watcher sees the arrival one physics step after the step that made it.
    EXPECT_NEAR(w.firstSeenAt - 0.02, length / 5.f, 0.021);
    EXPECT_NEAR(Vector3::distance(position(a), {17.5f, 0, 2.5f}), 0.f, 1e-3f);
    EXPECT_NEAR(a.remainingDistance(), 0.f, 1e-3f);
    // Facing its last stretch, which heads down toward the goal.
    const Vector3 last = (path.back() - path[path.size() - 2]).normalized();
    const Vector3 flatLast = Vector3{last.x, 0, last.z}.normalized();
    // For unit vectors a dot product above 0.999 means less than about 2.6 degrees apart.
    EXPECT_GT(Vector3::dot(a.transform().forward(), flatLast), 0.999f);
}

TEST_F(NavAgentTest, ReportsArrivalOnceAndOnlyWhileFollowingThePath)
{
    grid(wallRows());
    NavAgent& a = agentAt({2.5f, 0, 2.5f}, 5.f);
    ArrivalWatcher& w = watch(a);
    walkTo(a, {5.5f, 0, 6.5f});
    ASSERT_TRUE(runUntilArrived(a, 5.f));
    const Vector3 there = position(a);
    // Another second at the goal would bring out any drift or repeated report.
    engine->run(1.f);
    EXPECT_EQ(w.arrivals, 1);
    EXPECT_TRUE(a.reachedEndOfPath()) << "the path is kept after arrival";
    EXPECT_EQ(position(a), there);
    EXPECT_EQ(a.velocity(), Vector3{});

    // Disabling drops the path and enabling does not search again, so the watcher sees the state
    // fall to false without a second arrival.
    a.setEnabled(false);
    a.setEnabled(true);
    engine->run(1.f);
    EXPECT_FALSE(a.reachedEndOfPath()) << "switching off cleared the path; no new arrival without a request";
    EXPECT_EQ(w.arrivals, 1);

    // The way back is a new request, and with it comes a new arrival.
    walkTo(a, {2.5f, 0, 2.5f});
    ASSERT_TRUE(runUntilArrived(a, 5.f));
    frames(1);
    EXPECT_EQ(w.arrivals, 2);
}

struct AlreadyThereCase {
    float offset;            // destination this far along x
    float stoppingDistance;
    // Whether the agent counts as arrived by the time the request returns, before it has moved at
    // all.
    bool atOnce;
    float restsAt;           // distance from the destination once it stopped
};

TEST_F(NavAgentTest, ReportsAtOnceWhenAlreadyThere)
{
    grid(wallRows());
    // An offset of 0.0005 is close enough to need no walk. With a stopping distance of 1, an
    // offset of 0.5 is inside already, while 1.5 makes the agent walk half a unit and rest 1 short
    // of the goal.
    const AlreadyThereCase cases[] = {
        {0.f, 0.f, true, 0.f},    {0.0005f, 0.f, true, 0.0005f}, {0.5f, 1.f, true, 0.5f},
        {0.5f, 0.f, false, 0.f},  {1.5f, 1.f, false, 1.f},
    };
    for (const AlreadyThereCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " stopping " << c.stoppingDistance);
        NavAgent& a = agentAt({2.5f, 0, 2.5f}, 5.f);
        a.setStoppingDistance(c.stoppingDistance);
        walkTo(a, {2.5f + c.offset, 0, 2.5f});
        EXPECT_TRUE(a.hasPath());
        EXPECT_EQ(a.reachedEndOfPath(), c.atOnce) << "inside the request, before any step";
        ASSERT_TRUE(runUntilArrived(a, 2.f));
        EXPECT_NEAR(Vector3::distance(position(a), {2.5f + c.offset, 0, 2.5f}), c.restsAt, 2e-3f);
        // Removes the agent at once, so that the next case starts with its own agent alone.
        scene().destroyImmediate(a.gameObject());
    }
}

struct SwitchOffCase {
    const char* what;
    std::function<void(NavAgent&)> off;
    std::function<void(NavAgent&)> on;
};

TEST_F(NavAgentTest, SwitchedOffItStopsAndClearsItsPath)
{
    grid(wallRows());
    const SwitchOffCase cases[] = {
        {"agent disabled", [](NavAgent& a) { a.setEnabled(false); }, [](NavAgent& a) { a.setEnabled(true); }},
        {"object deactivated", [](NavAgent& a) { a.gameObject().setActive(false); },
         [](NavAgent& a) { a.gameObject().setActive(true); }},
        {"parent deactivated", [](NavAgent& a) { a.gameObject().parent()->setActive(false); },
         [](NavAgent& a) { a.gameObject().parent()->setActive(true); }},
    };
    for (const SwitchOffCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case puts its agent under a parent, because the last one switches off the parent
        // and not the agent's own object.
        GameObject& holder = scene().createObject("holder");
        NavAgent& a = agentAt({2.5f, 0, 2.5f}, 5.f, &holder);
        walkTo(a, {7.5f, 0, 2.5f});
        // Half a second at speed 5 covers 2.5 of the 5 units, so the agent is caught in mid-walk.
        engine->run(0.5f);
        const Vector3 stopped = position(a);
        // Makes sure it had really set off; otherwise standing still afterwards would prove
        // nothing.
        ASSERT_GT(stopped.x, 3.f);

        c.off(a);
        EXPECT_FALSE(a.hasPath());
        EXPECT_FALSE(a.reachedEndOfPath());
        // Without a path the distance is infinite and not 0, so code that waits for a small
        // distance cannot take it for an arrival.
        EXPECT_TRUE(std::isinf(a.remainingDistance()));
        engine->run(0.5f);
        EXPECT_EQ(position(a), stopped);

        c.on(a);
        engine->run(0.5f);
        EXPECT_EQ(position(a), stopped) << "switched on again it waits for a request";
        EXPECT_EQ(a.destination(), (Vector3{7.5f, 0, 2.5f})) << "the destination is kept";
        // The kept destination is enough to go on: a new search starts from where the agent
        // stopped.
        a.searchPath();
        EXPECT_TRUE(runUntilArrived(a, 3.f));
        scene().destroyImmediate(holder);
    }
}

struct UnreachableCase {
    const char* what;
    Vector3 destination;
    Vector3 endsAt;
};

TEST_F(NavAgentTest, UnreachableDestinationEndsAtTheNearestReachablePoint)
{
    // 12 x 12 with a closed ring of walls round cells 7..9 x 7..9.
    std::vector<std::string> rows(12, std::string(12, '.'));
    // Draws rows 6 and 10 and columns 6 and 10 from 6 to 10, with the corners written twice. The
    // nine cells inside are walkable but cut off from the rest.
    for (int i = 6; i <= 10; ++i) {
        rows[6][static_cast<std::size_t>(i)] = rows[10][static_cast<std::size_t>(i)] = '#';
        rows[static_cast<std::size_t>(i)][6] = rows[static_cast<std::size_t>(i)][10] = '#';
    }
    grid(rows);
    // The first goal lies about 2.7 from the cell centre (5.5, 8.5) left of the ring and 2.9 or
    // more from the free cells on its other sides. The point off the grid falls back to the last
    // column, in the row of its own z.
    const UnreachableCase cases[] = {
        {"inside the closed ring", {8.2f, 0, 8.6f}, {5.5f, 0, 8.5f}},
        {"on a wall cell", {10.3f, 0, 6.4f}, {10.5f, 0, 5.5f}},
        {"off the grid", {20.f, 0, 3.3f}, {11.5f, 0, 3.5f}},
    };
    for (const UnreachableCase& c : cases) {
        SCOPED_TRACE(c.what);
        NavAgent& a = agentAt({1.5f, 0, 1.5f}, 8.f);
        ArrivalWatcher& w = watch(a);
        walkTo(a, c.destination);
        ASSERT_TRUE(a.hasPath());
        // The replacement goal is known as soon as the path is, so the agent does not run into the
        // wall to find out.
        EXPECT_EQ(a.path().back(), c.endsAt);
        ASSERT_TRUE(runUntilArrived(a, 5.f));
        frames(1);
        EXPECT_NEAR(Vector3::distance(position(a), c.endsAt), 0.f, 1e-3f);
        EXPECT_EQ(w.arrivals, 1) << "arrival at the nearest point is reported";
        scene().destroyImmediate(a.gameObject());
    }
}

struct MaskCase {
    // A bit mask over graph indices: 1 admits the walled grid, 2 the open one, -1 any graph and 0
    // none.
    int graphMask;
    bool openSecondGrid;  // a grid with index 1 and no wall
    bool detours;         // round the wall, else a straight line
};

TEST_F(NavAgentTest, GraphMaskChoosesTheGraphAndNoGraphMeansAStraightLine)
{
    // Mask 2 appears twice: without the second grid no graph matches, with it the open grid does.
    // Both give a straight line. Mask 1 must keep to the walled grid even when an open one is
    // there.
    const MaskCase cases[] = {
        {-1, false, true}, {1, false, true}, {2, false, false}, {0, false, false},
        {2, true, false},  {1, true, true},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.graphMask << (c.openSecondGrid ? " with open grid" : ""));
        NavGrid& walled = grid(wallRows(), 0);
        NavGrid* open = c.openSecondGrid ? &grid(std::vector<std::string>(20, std::string(20, '.')), 1) : nullptr;
        NavAgent& a = agentAt({2.5f, 0, 2.5f}, 5.f);
        a.setGraphMask(c.graphMask);
        walkTo(a, {17.5f, 0, 2.5f});
        // A straight walk has just its start and goal as corners; a way round the wall needs more.
        EXPECT_EQ(a.path().size() > 2, c.detours);
        if (!c.detours) {
            EXPECT_NEAR(pathLength(a.path()), 15.f, 1e-4f);
        }
        scene().destroyImmediate(a.gameObject());
        // Both grids have to go before the next case, or an old one would still answer to its
        // mask.
        scene().destroyImmediate(walled.gameObject());
        if (open) scene().destroyImmediate(open->gameObject());
    }
}

TEST_F(NavAgentTest, WithoutAnyGraphItWalksStraightAtItsSpeed)
{
    NavAgent& a = agentAt({0, 0, 0}, 4.f);
    ArrivalWatcher& w = watch(a);
    walkTo(a, {0, 0, 12});
    EXPECT_EQ(a.path(), (std::vector<Vector3>{{0, 0, 0}, {0, 0, 12}}));
    // One second at speed 4 leaves 8 of the 12 units to go.
    engine->run(1.f);
    EXPECT_NEAR(position(a).z, 4.f, 1e-3f);
    EXPECT_NEAR(a.velocity().z, 4.f, 1e-3f);
    EXPECT_NEAR(a.remainingDistance(), 8.f, 1e-3f);
    engine->time().setTimeScale(0.f);
    // Real time passes here, but at time scale 0 no physics step runs.
    engine->run(1.f);
    EXPECT_NEAR(position(a).z, 4.f, 1e-3f) << "agents move in physics steps only";
    engine->time().setTimeScale(1.f);
    ASSERT_TRUE(runUntilArrived(a, 3.f));
    frames(1);
    // 12 units at speed 4 take 3 s. The paused second does not count, since the watcher reads the
    // physics clock.
    EXPECT_NEAR(w.firstSeenAt - 0.02, 3.0, 0.021) << "3 s of game time";
}

// It faces its leg while on it; put off the path by game code, it faces where it actually
// goes to get back to the corner.
TEST_F(NavAgentTest, FacesTheWayItMoves)
{
    NavAgent& a = agentAt({0, 0, 0}, 4.f);
    walkTo(a, {0, 0, 12});
    engine->run(0.5f);
    const Vector3 ahead = a.transform().rotation() * Vector3::forward();
    EXPECT_NEAR(ahead.z, 1.f, 1e-4f);
    // From (-6, 0, 6) the corner at (0, 0, 12) lies 6 along x and 6 along z, so both parts of the
    // facing should be the square root of one half. An agent that kept facing along its leg would
    // show 0 and 1.
    a.transform().setPosition({-6, 0, 6});
    engine->run(0.2f);
    const Vector3 back = a.transform().rotation() * Vector3::forward();
    EXPECT_NEAR(back.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(back.z, std::sqrt(0.5f), 1e-3f);
}

TEST_F(NavAgentTest, WaypointGraphFollowsEdgesAndStopsAtTheReachableNodeNearestTheGoal)
{
    GameObject& o = scene().createObject("waypoints");
    o.transform().setPosition({100, 0, 0});  // nodes are local to the object
    auto& g = o.addComponent<NavWaypointGraph>();
    // A square 0-1-2-3 of side 10 and a lone node 4 far off.
    g.setNodes({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {50, 0, 50}});
    // A flat list read in pairs: 0-1, 1-2, 2-3 and 3-0 close the square, and node 4 has no edge.
    g.setEdges({0, 1, 1, 2, 2, 3, 3, 0});

    NavAgent& a = agentAt({99, 0, -1}, 10.f);
    // The agent joins at the node nearest to it, node 0 at (100, 0, 0), and leaves at node 2,
    // nearest to the goal. Its own position and the goal are added as the ends of the path.
    walkTo(a, {111, 0, 11});
    // Both ways round are equally long; the tie goes to the lower node number.
    EXPECT_EQ(a.path(), (std::vector<Vector3>{{99, 0, -1}, {100, 0, 0}, {110, 0, 0}, {110, 0, 10}, {111, 0, 11}}));
    ASSERT_TRUE(runUntilArrived(a, 5.f));

    walkTo(a, {149, 0, 49});  // nearest node 4 lies in no part the agent can reach
    // The path ends at the node itself and is not drawn on to the goal, as there is no way from
    // here to node 4.
    EXPECT_EQ(a.path().back(), (Vector3{110, 0, 10}));
    ASSERT_TRUE(runUntilArrived(a, 5.f));
    EXPECT_NEAR(Vector3::distance(position(a), {110, 0, 10}), 0.f, 1e-3f);
}

TEST_F(NavAgentTest, GridRowsAreReadAndMalformedRowsReported)
{
    // The first string is the row z = 0 and its characters run along x, so the mark at the end of
    // "..#" is cell (2, 0).
    NavGrid& g = grid({"..#", "#..", "..."});
    EXPECT_TRUE(g.isBlocked(2, 0));
    EXPECT_TRUE(g.isBlocked(0, 1));
    EXPECT_FALSE(g.isBlocked(1, 1));
    EXPECT_TRUE(g.isBlocked(3, 0)) << "off the grid counts as blocked";
    // A change to a single cell is written back into the row text, so reading the rows gives the
    // current state of the grid.
    g.setBlocked(1, 2, true);
    EXPECT_EQ(g.rows()[2], ".#.") << "the rows stay the saved form";
    EXPECT_TRUE(g.isBlocked(1, 2));

    // Must exist before setRows(), since it has to be listening when the error is logged.
    LogCapture log;
    // Holds an unknown mark and a row of four in a grid three wide. The error names the object,
    // "grid0", so the grid at fault can be found in a scene with several.
    g.setRows({"..x", "...."});
    EXPECT_TRUE(g.isBlocked(2, 0)) << "an unknown mark blocks";
    EXPECT_TRUE(log.contains(LogLevel::Error, "grid0"));
}

TEST(NavTypes, AreRegisteredForTemplates)
{
    // Needs no engine or scene: the names have to be known to the shared registry by themselves.
    for (const char* name : {"NavAgent", "NavGrid", "NavWaypointGraph", "BoxCollider", "SphereCollider", "Body"})
        EXPECT_TRUE(TypeRegistry::instance().contains(name)) << name;
}

}  // namespace
