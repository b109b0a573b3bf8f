// The main screen on the real content: the launch up to its opening, and a frame of the game
// with the counters refreshing, with and without the screen (the difference is its share).
#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "simulation/GameManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path Content()
{
    if (const char* root = std::getenv("DS_CONTENT_DIR")) return root;
    return fs::path(__FILE__).parent_path().parent_path() / "content";
}

// A save past the first run, new for every launch.
fs::path FreshSave()
{
    static int counter = 0;
    const fs::path dir = fs::temp_directory_path() / ("ds_main_bench-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::Prefs::open(dir / "prefs.db")->setInt("GUIDE", 1);
    return dir;
}

std::unique_ptr<GF::GameLauncher> Launch(const fs::path& save)
{
    AssetManager::ResetForTests();
    GF::MVC::Facade::ResetForTests();
    GF::MVC::Controller::ResetForTests();
    GF::MVC::ComponentEx::g_MediatorCount = 0;
    MyClient::ResetStaticsForTests();
    engine::EngineSettings settings;
    settings.platform.contentRoot = Content();
    settings.platform.dataFolder = save;
    settings.platform.prefsFile = "prefs.db";
    settings.platform.seed = 5;
    app::RegisterGameTypes();
    return std::make_unique<GF::GameLauncher>(settings);
}

bool MainScreenOpen() { return UIManager::Instance && UIManager::Instance->GetUI(EUITYPE::UIMain); }

bool RunToMainScreen(GF::GameLauncher& game)
{
    for (int frame = 0; frame < 3000 && !game.StartupFailed(); ++frame) {
        if (MainScreenOpen()) return true;
        game.Tick();
    }
    return false;
}

// Wall time from making the launcher to the frame that opens the main screen.
void BM_LaunchToMainScreen(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path save = FreshSave();
        state.ResumeTiming();
        {
            auto game = Launch(save);
            if (!RunToMainScreen(*game)) {
                state.SkipWithError("the main screen did not open");
                return;
            }
            state.PauseTiming();
        }
        fs::remove_all(save);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToMainScreen)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

// One 1/30 s frame at time scale 1 in which the counters and the income label are rebuilt
// (the notifications a change of money and of a level send), with the main screen open or
// closed. The notifications stand in for the setters so the store's writes stay out of it.
void GameFrame(benchmark::State& state, bool withMainScreen)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const fs::path save = FreshSave();
    {
        auto game = Launch(save);
        if (!RunToMainScreen(*game)) {
            state.SkipWithError("the main screen did not open");
            return;
        }
        for (int i = 0; i < 120; ++i) game->Tick();  // past the loading screen
        if (!withMainScreen) {
            UIManager::Instance->CloseUI(EUITYPE::UIMain);
            game->Tick();
        }
        GF::MVC::Facade& bus = *GF::MVC::Facade::getInstance();
        for (auto _ : state) {
            bus.SendNotification(GF::MVC::MSG::ChangeData);
            bus.SendNotification(GF::MVC::MSG::UpdateTaskMsg);
            game->Tick();
        }
    }
    fs::remove_all(save);
}
void BM_FrameWithMainScreen(benchmark::State& state) { GameFrame(state, true); }
void BM_FrameWithoutMainScreen(benchmark::State& state) { GameFrame(state, false); }
BENCHMARK(BM_FrameWithMainScreen)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);
BENCHMARK(BM_FrameWithoutMainScreen)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);

}  // namespace
