// The whole first run through the scripted driver, from an empty save: the launch, the
// tutorial tapped through, and the play the script goes on with (scripts/first_run.jsonl).
#include "app/GameTypes.h"
#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "framework/procedures/GameLauncher.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path(); }

// The whole pass is timed, including clearing the save folder, starting the game and destroying
// it.
void BM_FirstRunPlayThrough(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const char* content = std::getenv("DS_CONTENT_DIR");
    const fs::path contentRoot = content ? fs::path(content) : SourceRoot() / "content";
    for (auto _ : state) {
        const fs::path save = fs::temp_directory_path() / "ds_guide_bench";
        // The folder name is the same for every pass, so what the last one saved must be deleted
        // or the tutorial would not start from an empty save.
        fs::remove_all(save);
        fs::create_directories(save);
        engine::EngineSettings settings;
        settings.platform.contentRoot = contentRoot;
        settings.platform.dataFolder = save;
        settings.platform.prefsFile = "prefs.db";
        settings.platform.seed = 1;
        app::RegisterGameTypes();
        GF::GameLauncher game(settings);
        if (!game.RunUntilGameMain(30.f)) {
            state.SkipWithError("the game did not start");
            return;
        }
        // The driver advances the game through this callback, which holds a reference to the game;
        // the game is declared first and so outlives the driver.
        app::ScriptDriver driver(game.Engine(), [&game] { game.Tick(); });
        std::ifstream script(SourceRoot() / "scripts" / "first_run.jsonl");
        bool failed = false;
        for (std::string line; std::getline(script, line);) {
            // Blank lines and lines starting with # are not sent to the driver.
            if (line.empty() || line.front() == '#') continue;
            // The answer is searched as text for this exact spelling, with no space after the
            // colon. The call stands on the right of |=, which does not short-circuit, so later
            // lines still run after one has failed.
            failed |= driver.Answer(line).find("\"ok\":false") != std::string::npos;
        }
        if (failed) state.SkipWithError("a line of the script failed");
    }
}

BENCHMARK(BM_FirstRunPlayThrough)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
