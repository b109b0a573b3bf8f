// The finished school of each map (every building built, every equipment at its top level,
// every post staffed) through the real frame loop of the game at time scale 2, as app/main.cpp
// starts it.
#include "app/GameTypes.h"
#include "bench/AllocationCounter.h"
#include "support/FullSchool.h"
#include "support/GameRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavGrid.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/facility/StaffData.h"
#include "data/DREquipment.h"
#include "data/DRStaff.h"
#include "data/JsonRecord.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// DS_CONTENT_DIR wins when it is set. Otherwise the path comes from where this source was
// compiled: two parents up from bench/SchoolBench.cpp, then content, so the fallback needs the
// source tree to be still in place.
fs::path ContentRoot()
{
    if (const char* root = std::getenv("DS_CONTENT_DIR")) return root;
    return fs::path(__FILE__).parent_path().parent_path() / "content";
}

// Counts the processor time of the calling thread only; work done on other threads does not show
// in it.
double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ResidentMegabytes()
{
    std::ifstream in("/proc/self/status");
    // The kernel writes the value in kB after the label. atof starts behind the six characters of
    // "VmRSS:", skips the blanks and stops at the unit, so 204800 kB gives 200.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    // Reached when the file cannot be opened or has no such line, as on systems without /proc.
    return 0.0;
}

// The finished school of one map (sceneId 0, 1, 2), written once per run of the program.
fs::path FullSchoolSave(int sceneId, std::string& error)
{
    // Indexed by sceneId without a check, so only 0, 1 and 2 are valid. An entry is filled only
    // after a successful write, so a failed one is tried again at the next call.
    static fs::path dirs[3];
    fs::path& dir = dirs[sceneId];
    if (!dir.empty()) return dir;
    const fs::path at = fs::temp_directory_path() / ("ds_school_bench_map" + std::to_string(sceneId + 1));
    // The folder name is fixed, so an earlier run of the program may have left its files here.
    fs::remove_all(at);
    error = testsupport::WriteFullSchool(ContentRoot(), at, sceneId);
    if (!error.empty()) return {};
    dir = at;
    return dir;
}

// Adds up the running counts of the grids in the scene. The sum is a total so far, so a caller
// takes it before and after and uses the difference.
uint64_t GridSearches(engine::Scene& scene)
{
    uint64_t n = 0;
    for (const engine::NavGrid* g : scene.findObjectsOfType<engine::NavGrid>(true)) n += g->searchCount();
    return n;
}

// Students and Npcs together, or 0 while there is no manager yet, which lets the warm-up loop call
// it at any time.
std::size_t PeopleInPlay()
{
    GameManager* manager = GameManager::Instance.get();
    return manager ? manager->Students.size() + manager->Npcs.size() : 0;
}

// One repetition: start the game on the finished school's save, play until the school has its
// people (or two game minutes), then time 600 game seconds of frames.
void BM_SchoolFull(benchmark::State& state, int sceneId)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    std::string error;
    const fs::path save = FullSchoolSave(sceneId, error);
    if (save.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto game = testsupport::LaunchGame(ContentRoot(), save, 5);
    // Map entry: the frame that brings the map tree in (its objects and InitData) and the one
    // after, which runs Begin.
    double entryMs = -1.0;
    // -1 until the map appears, 1 after the frame that brought it in, 0 once the following frame
    // has been added to entryMs.
    int framesAfterEntry = -1;
    // The frame limit ends a start that neither fails nor arrives.
    for (int frame = 0; frame < 3000 && !game->StartupFailed(); ++frame) {
        if (game->InGameMain() && framesAfterEntry == 0) break;
        // Read before the tick, so that the frame in which the instance appears can be told from
        // later ones.
        const bool wasIn = GF::Map::Instance.get() != nullptr;
        const Clock::time_point t0 = Clock::now();
        game->Tick();
        const double ms = Ms(Clock::now() - t0);
        if (!wasIn && GF::Map::Instance.get()) {
            entryMs = ms;
            framesAfterEntry = 1;
        } else if (framesAfterEntry == 1) {
            entryMs += ms;
            framesAfterEntry = 0;
        }
    }
    // Also catches a map whose second entry frame was never timed, which would leave entryMs
    // incomplete.
    if (!game->InGameMain() || framesAfterEntry != 0) {
        state.SkipWithError("the game did not reach its map on the finished school's save");
        return;
    }
    engine::Engine& eng = game->Engine();
    eng.time().setTimeScale(2.f);
    // Game seconds that one tick advances. With a frame step of 1/64 s this is 1/32 s, and the 600
    // game seconds below become 19200 ticks.
    const float perFrame = 2.f * eng.frameStep();
    // This warm-up stays outside the timed loop. It stops at 20 people or after 120 game seconds,
    // whichever comes first.
    for (float played = 0.f; played < 120.f && PeopleInPlay() < 20; played += perFrame) game->Tick();
    const std::size_t people = PeopleInPlay();

    constexpr float kGameSeconds = 600.f;
    // The cast drops a partial last frame.
    const int frames = static_cast<int>(kGameSeconds / perFrame);
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    const uint64_t searchesBefore = GridSearches(eng.scene());
    uint64_t allocations = 0;
    // Each pass overwrites the three readings, while the grid searches are counted over the whole
    // loop. The two agree because the registrations below fix one iteration.
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        const double c0 = ThreadCpuSeconds();
        const uint64_t a0 = bench::AllocationCount();
        for (int i = 0; i < frames; ++i) game->Tick();
        allocations = bench::AllocationCount() - a0;
        cpuSeconds = ThreadCpuSeconds() - c0;
        wallSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
    }
    // If the 600 game seconds take 12 wall seconds, this reads 50.
    state.counters["game_s_per_wall_s"] = static_cast<double>(kGameSeconds) / wallSeconds;
    // On a loaded machine the wall clock counts the waits for the core too.
    state.counters["game_s_per_cpu_s"] = static_cast<double>(kGameSeconds) / cpuSeconds;
    state.counters["map_entry_ms"] = entryMs;
    state.counters["people"] = static_cast<double>(people);
    state.counters["grids"] = static_cast<double>(eng.scene().findObjectsOfType<engine::NavGrid>(true).size());
    state.counters["people_after"] = static_cast<double>(PeopleInPlay());
    state.counters["grid_searches_per_game_s"] =
        static_cast<double>(GridSearches(eng.scene()) - searchesBefore) / static_cast<double>(kGameSeconds);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["rss_MB"] = ResidentMegabytes();
    // The repetitions share one process, so the game is destroyed and its statics are reset before
    // the next launch.
    game.reset();
    testsupport::ResetGameStatics();
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}
// Without a fixed count the library picks the number of iterations itself and could replay the 600
// game seconds on an ever older school. Each of the three repetitions calls the function anew and
// so launches its own game.
BENCHMARK_CAPTURE(BM_SchoolFull, Map1, 0)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SchoolFull, Map2, 1)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SchoolFull, Map3, 2)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
