#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavWaypointGraph.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <tuple>
#include <utility>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr int kGrid = 256;

// A 256 x 256 map of unit cells with 80 building footprints, the same every run.
std::vector<std::string> mapRows()
{
    std::vector<std::string> rows(kGrid, std::string(kGrid, '.'));
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> at(0, kGrid - 1), side(4, 18);
    for (int b = 0; b < 80; ++b) {
        const int x0 = at(rng), z0 = at(rng), w = side(rng), h = side(rng);
        for (int z = z0; z < std::min(kGrid, z0 + h); ++z)
            for (int x = x0; x < std::min(kGrid, x0 + w); ++x) rows[static_cast<std::size_t>(z)][static_cast<std::size_t>(x)] = '#';
    }
    return rows;
}

Vector3 randomWalkable(const NavGrid& grid, std::mt19937& rng)
{
    std::uniform_int_distribution<int> cell(0, kGrid - 1);
    for (;;) {
        const int x = cell(rng), z = cell(rng);
        if (!grid.isBlocked(x, z)) return grid.cellCentre(x, z);
    }
}

// Asks its agent for a new destination every 5 s; the agents' first requests are spread
// over the first 5 s, as students choosing their next facility would be.
class Wanderer : public Behaviour {
public:
    Wanderer(const NavGrid& grid, std::mt19937& rng, double firstAt) : m_grid(grid), m_rng(rng), m_next(firstAt) {}

protected:
    void fixedUpdate() override
    {
        if (Engine::current().time().fixedTime() < m_next) return;
        m_next += 5.0;
        auto* agent = gameObject().getComponent<NavAgent>();
        agent->setDestination(randomWalkable(m_grid, m_rng));
        agent->searchPath();
    }

private:
    const NavGrid& m_grid;
    std::mt19937& m_rng;
    double m_next;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// One frame (1/30 s: one or two physics steps) with 200 walking agents on a 256 x 256 grid.
void NavFrame200Agents(benchmark::State& state)
{
    Engine engine;
    std::mt19937 rng(11);
    auto& grid = engine.scene().createObject("map").addComponent<NavGrid>();
    grid.setSize(kGrid, kGrid);
    grid.setRows(mapRows());
    for (int i = 0; i < 200; ++i) {
        GameObject& o = engine.scene().createObject("student" + std::to_string(i));
        o.transform().setPosition(randomWalkable(grid, rng));
        o.addComponent<NavAgent>().setSpeed(7.5f);
        o.addComponent<Wanderer>(grid, rng, 5.0 * i / 200.0);
    }
    engine.run(10.f);  // every agent walking

    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.tick();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["median_ms"] = median(ms);
    state.counters["p95_ms"] = percentile(ms, 0.95);
    state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
}

// One path request on the same map between random walkable cells (doors:0), or between random
// pairs of a few doors students keep going between (remembered after their first request).
void NavPathRequest256(benchmark::State& state)
{
    Engine engine;
    std::mt19937 rng(13);
    auto& grid = engine.scene().createObject("map").addComponent<NavGrid>();
    grid.setSize(kGrid, kGrid);
    grid.setRows(mapRows());
    std::vector<Vector3> doors;
    for (int i = 0; i < state.range(0); ++i) doors.push_back(randomWalkable(grid, rng));
    std::uniform_int_distribution<std::size_t> door(0, doors.empty() ? 0 : doors.size() - 1);
    std::vector<Vector3> corners;
    std::vector<double> ms;
    for (auto _ : state) {
        const Vector3 a = doors.empty() ? randomWalkable(grid, rng) : doors[door(rng)];
        const Vector3 b = doors.empty() ? randomWalkable(grid, rng) : doors[door(rng)];
        const auto t0 = std::chrono::steady_clock::now();
        grid.findPath(a, b, corners);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["median_ms"] = median(ms);
    state.counters["p95_ms"] = percentile(ms, 0.95);
    state.counters["searched"] = static_cast<double>(grid.searchCount()) / static_cast<double>(state.iterations());
}

// One physics step with 100 colliders in a 40 x 40 yard: 50 turned boxes, 20 trigger zones
// and 30 moving balls, so many pairs overlap.
void PhysicsStep100Colliders(benchmark::State& state)
{
    Engine engine;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> place(-20.f, 20.f), turn(0.f, 360.f), speed(-5.f, 5.f), size(1.f, 4.f);
    for (int i = 0; i < 70; ++i) {
        GameObject& o = engine.scene().createObject("box" + std::to_string(i));
        o.transform().setPosition({place(rng), 0, place(rng)});
        o.transform().setEulerAngles({0, turn(rng), 0});
        auto& box = o.addComponent<BoxCollider>();
        box.setSize({size(rng), 2, size(rng)});
        box.setTrigger(i >= 50);
    }
    std::vector<GameObject*> balls;
    std::vector<Vector3> starts;
    for (int i = 0; i < 30; ++i) {
        GameObject& o = engine.scene().createObject("ball" + std::to_string(i));
        starts.push_back({place(rng), 0, place(rng)});
        o.transform().setPosition(starts.back());
        o.addComponent<SphereCollider>().setRadius(0.5f * size(rng));
        o.addComponent<Body>().setVelocity({speed(rng), 0, speed(rng)});
        balls.push_back(&o);
    }
    PhysicsWorld& physics = engine.physics();
    std::vector<double> ms;
    long n = 0;
    for (auto _ : state) {
        if (++n % 500 == 0)  // bring the balls back before they leave the yard
            for (std::size_t i = 0; i < balls.size(); ++i) balls[i]->transform().setPosition(starts[i]);
        const auto t0 = std::chrono::steady_clock::now();
        physics.step(0.02f);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["median_ms"] = median(ms);
    state.counters["p95_ms"] = percentile(ms, 0.95);
}


// A map-sized yard of `n` colliders: all but 50 stand still (buildings, props, a fifth of them
// trigger zones), 50 are moving balls. The yard grows with n so the crowding stays the same.
struct Yard {
    std::vector<GameObject*> balls;
    std::vector<Vector3> starts;
    float half = 20.f;
};

Yard buildYard(Engine& engine, int n, unsigned seed)
{
    Yard yard;
    yard.half = 20.f * std::sqrt(static_cast<float>(n) / 100.f);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> place(-yard.half, yard.half), turn(0.f, 360.f), speed(-5.f, 5.f),
        size(1.f, 4.f);
    const int still = n - 50;
    for (int i = 0; i < still; ++i) {
        GameObject& o = engine.scene().createObject("prop" + std::to_string(i));
        o.transform().setPosition({place(rng), 0, place(rng)});
        o.transform().setEulerAngles({0, turn(rng), 0});
        auto& box = o.addComponent<BoxCollider>();
        box.setSize({size(rng), 2, size(rng)});
        box.setTrigger(i % 5 == 0);
    }
    for (int i = 0; i < 50; ++i) {
        GameObject& o = engine.scene().createObject("ball" + std::to_string(i));
        yard.starts.push_back({place(rng), 0, place(rng)});
        o.transform().setPosition(yard.starts.back());
        o.addComponent<SphereCollider>().setRadius(0.5f * size(rng));
        o.addComponent<Body>().setVelocity({speed(rng), 0, speed(rng)});
        yard.balls.push_back(&o);
    }
    return yard;
}

void resetBalls(const Yard& yard)
{
    for (std::size_t i = 0; i < yard.balls.size(); ++i) yard.balls[i]->transform().setPosition(yard.starts[i]);
}

// One physics step of a yard of n colliders, 50 of them moving.
void PhysicsStepMostlyStatic(benchmark::State& state)
{
    Engine engine;
    const Yard yard = buildYard(engine, static_cast<int>(state.range(0)), 5);
    PhysicsWorld& physics = engine.physics();
    for (int i = 0; i < 100; ++i) physics.step(0.02f);  // past the colliders' first steps
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(state.max_iterations));
    long n = 0;
    for (auto _ : state) {
        if (++n % 500 == 0) resetBalls(yard);
        const auto t0 = std::chrono::steady_clock::now();
        physics.step(0.02f);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["median_us"] = median(us);
    state.counters["p95_us"] = percentile(us, 0.95);
}

// One nearest-hit ray cast, 30 units long and level, from a random point of a 500-collider yard.
void RaycastAmong500(benchmark::State& state)
{
    Engine engine;
    const Yard yard = buildYard(engine, 500, 9);
    PhysicsWorld& physics = engine.physics();
    for (int i = 0; i < 100; ++i) physics.step(0.02f);
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> place(-yard.half, yard.half), angle(0.f, 6.2831853f);
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(state.max_iterations));
    long n = 0;
    for (auto _ : state) {
        if (++n % 50 == 0) physics.step(0.02f);  // the balls move on between casts
        if (n % 25000 == 0) resetBalls(yard);
        const float a = angle(rng);
        const Ray ray{{place(rng), 0.5f, place(rng)}, {std::cos(a), 0.f, std::sin(a)}};
        const auto t0 = std::chrono::steady_clock::now();
        auto hit = physics.raycast(ray, 30.f);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(hit);
    }
    state.counters["median_us"] = median(us);
    state.counters["p95_us"] = percentile(us, 0.95);
}

// A 20 x 15 lattice of way-points 4 units apart, joined to their right, upper and one diagonal
// neighbour, with a tenth of the links left out; the same every run.
NavWaypointGraph& buildWaypoints(Engine& engine)
{
    auto& graph = engine.scene().createObject("paths").addComponent<NavWaypointGraph>();
    std::vector<Vector3> nodes;
    std::vector<int> edges;
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> drop(0, 9);
    constexpr int kW = 20, kH = 15;
    for (int z = 0; z < kH; ++z)
        for (int x = 0; x < kW; ++x) nodes.push_back({4.f * static_cast<float>(x), 0.f, 4.f * static_cast<float>(z)});
    auto link = [&](int a, int b) {
        if (drop(rng) == 0) return;
        edges.push_back(a);
        edges.push_back(b);
    };
    for (int z = 0; z < kH; ++z)
        for (int x = 0; x < kW; ++x) {
            const int i = z * kW + x;
            if (x + 1 < kW) link(i, i + 1);
            if (z + 1 < kH) link(i, i + kW);
            if (x + 1 < kW && z + 1 < kH) link(i, i + kW + 1);
        }
    graph.setNodes(std::move(nodes));
    graph.setEdges(std::move(edges));
    return graph;
}

// One path request on a way-point graph of 300 nodes: between random points (cold), or among
// eight routes students keep taking (cached after their first request).
void NavPathRequestWaypoints(benchmark::State& state)
{
    Engine engine;
    NavWaypointGraph& graph = buildWaypoints(engine);
    const bool repeated = state.range(0) != 0;
    std::mt19937 rng(21);
    std::uniform_real_distribution<float> px(-2.f, 78.f), pz(-2.f, 58.f);
    std::vector<std::pair<Vector3, Vector3>> routes;
    for (int i = 0; i < 8; ++i) routes.push_back({{px(rng), 0, pz(rng)}, {px(rng), 0, pz(rng)}});
    std::vector<Vector3> corners;
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(state.max_iterations));
    long n = 0;
    for (auto _ : state) {
        Vector3 a, b;
        if (repeated) {
            std::tie(a, b) = routes[static_cast<std::size_t>(n++ % 8)];
        } else {
            a = {px(rng), 0, pz(rng)};
            b = {px(rng), 0, pz(rng)};
        }
        const auto t0 = std::chrono::steady_clock::now();
        graph.findPath(a, b, corners);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["median_us"] = median(us);
    state.counters["p95_us"] = percentile(us, 0.95);
}

}  // namespace

BENCHMARK(NavFrame200Agents)->Unit(benchmark::kMillisecond)->Iterations(900);
BENCHMARK(NavPathRequest256)->ArgName("doors")->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(PhysicsStep100Colliders)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(PhysicsStepMostlyStatic)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(RaycastAmong500)->Unit(benchmark::kMicrosecond)->Iterations(50000);
BENCHMARK(NavPathRequestWaypoints)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(20000);
