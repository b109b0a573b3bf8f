// The scripted driver's answers to queries on the running game (map 1 entered).
#include "app/GameTypes.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/procedures/GameLauncher.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The first query benchmark pays for the start, and the later ones get the same game from the
// function's static, so whatever a query changes in it stays for the next.
GF::GameLauncher* RunningGame()
{
    static std::unique_ptr<GF::GameLauncher> game;
    if (game) return game.get();
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const fs::path save = fs::temp_directory_path() / "ds_driver_bench";
    // Clears what an earlier run saved, so the game starts from the one preference set below.
    fs::remove_all(save);
    fs::create_directories(save);
    // Written before the launcher is made, to the same folder and file name that the settings give
    // it.
    engine::Prefs::open(save / "prefs.db")->setInt("GUIDE", 1);
    engine::EngineSettings settings;
    const char* content = std::getenv("DS_CONTENT_DIR");
    settings.platform.contentRoot = content ? fs::path(content) : fs::path(__FILE__).parent_path().parent_path() / "content";
    settings.platform.dataFolder = save;
    settings.platform.prefsFile = "prefs.db";
    app::RegisterGameTypes();
    game = std::make_unique<GF::GameLauncher>(settings);
    if (!game->RunUntilGameMain(60.f)) return nullptr;
    // Lets the game play 300 frames past entry before anything is timed.
    for (int i = 0; i < 300; ++i) game->Tick();
    return game.get();
}

void BM_ScriptDriverQuery(benchmark::State& state, const char* line)
{
    GF::GameLauncher* game = RunningGame();
    if (!game) {
        state.SkipWithError("the game did not start");
        return;
    }
    // The driver can advance the game through this callback. The captured pointer stays valid
    // because the game is held by a static.
    app::ScriptDriver driver(game->Engine(), [game] { game->Tick(); });
    // Keeps the compiler from dropping an answer nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(driver.Answer(line));
}

BENCHMARK_CAPTURE(BM_ScriptDriverQuery, status, R"({"do":"status"})")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScriptDriverQuery, saved, R"({"do":"saved","key":"GUIDE"})")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScriptDriverQuery, object, R"({"do":"object","path":"Map1(Clone)/Buildings/M1baomingchu"})")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ScriptDriverQuery, digest, R"({"do":"digest"})")->Unit(benchmark::kMicrosecond);

}  // namespace
