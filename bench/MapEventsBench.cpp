// What the map events add to a frame of map 1: the god of wealth counting down with his label
// shown, the vending machine full with its icon and rising amounts, the speed-up arrows, the
// facility markers, the lion and the fountain. Blocks of frames with the events switched on and
// off alternate on one running school, so the school's own frame is the same in both.
#include "support/GameRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "simulation/GameManager.h"
#include "stations/events/GodMan.h"
#include "stations/events/LockAnim.h"
#include "stations/events/SaleMachine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path ContentRoot()
{
    if (const char* root = std::getenv("DS_CONTENT_DIR")) return root;
    return fs::path(__FILE__).parent_path().parent_path() / "content";
}

double Median(std::vector<double> v)
{
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void SpeedUp(bool on) { GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::SpeedUp, on); }

void BM_MapEventsFrame(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const fs::path save = fs::temp_directory_path() / "ds_map_events_bench";
    fs::remove_all(save);
    fs::create_directories(save);
    {
        auto prefs = engine::Prefs::open(save / "prefs.db");
        for (const char* key : {"GUIDE", "GodManGuide", "Daily1"}) prefs->setInt(key, 1);
    }
    auto game = testsupport::LaunchGame(ContentRoot(), save, 5);
    if (!testsupport::RunUntilMapIn(*game, 30)) {
        state.SkipWithError("the game did not reach map 1");
        return;
    }
    engine::Engine& eng = game->Engine();
    engine::Scene& scene = eng.scene();
    GameManager::Instance->SetStarCount(1);
    // Every event doing its per-frame work: a full machine with three rising amounts, arrows
    // rising at double speed, the god's label counting.
    testsupport::PlayAtDoubleSpeed(*game, 140.f);
    SaleMachine* machine = scene.findObjectOfType<SaleMachine>();
    GodMan* god = scene.findObjectOfType<GodMan>();
    if (!machine || !god || !machine->transMoney->activeSelf()) {
        state.SkipWithError("the map has no full vending machine or no god of wealth");
        return;
    }
    for (int i = 0; i < 3; ++i) machine->ShowAddMoney(1.f);
    SpeedUp(true);
    engine::GameObject* tree = GameManager::Instance->objCurMap.get();
    std::vector<engine::GameObject*> roots{&god->gameObject(), tree ? tree->findChild("Events") : nullptr};
    for (LockAnim* marker : scene.findObjectsOfType<LockAnim>()) roots.push_back(&marker->gameObject());
    roots.erase(std::remove(roots.begin(), roots.end(), nullptr), roots.end());

    constexpr int kBlocks = 40;
    constexpr int kFrames = 150;
    constexpr int kSettle = 10;
    std::vector<double> on, off;
    for (auto _ : state) {
        for (int block = 0; block < kBlocks; ++block) {
            const bool active = block % 2 == 0;
            for (engine::GameObject* root : roots) root->setActive(active);
            if (active) {
                SpeedUp(false);
                SpeedUp(true);
            }
            for (int frame = 0; frame < kFrames; ++frame) {
                const Clock::time_point t0 = Clock::now();
                game->Tick();
                const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
                if (frame >= kSettle) (active ? on : off).push_back(us);
            }
        }
    }
    const double withEvents = Median(on);
    const double without = Median(off);
    state.counters["frame_us_with_events"] = withEvents;
    state.counters["frame_us_without"] = without;
    state.counters["events_us_per_frame"] = withEvents - without;
    state.counters["event_roots"] = static_cast<double>(roots.size());
    game.reset();
    testsupport::ResetGameStatics();
    fs::remove_all(save);
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}
BENCHMARK(BM_MapEventsFrame)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
