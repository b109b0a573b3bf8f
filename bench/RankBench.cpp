// The ranking board opening over the main screen on the real content: template in, the rival
// table grouped, the own row placed, the class list laid out and the first frame run.
#include "app/GameTypes.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "ui/rank/UIRank.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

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

void BM_OpenRankBoard(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const fs::path save = fs::temp_directory_path() / ("ds_rank_bench-" + std::to_string(::getpid()));
    fs::remove_all(save);
    fs::create_directories(save);
    {
        auto prefs = engine::Prefs::open(save / "prefs.db");
        prefs->setInt("GUIDE", 1);
        // Mid-table in class 3, so the list scrolls.
        prefs->setInt("SchoolLevel0", 3);
        prefs->setInt("ExamScore0", 12000);
    }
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
    auto launcher = std::make_unique<GF::GameLauncher>(settings);
    bool up = false;
    for (int frame = 0; frame < 3000 && !launcher->StartupFailed() && !up; ++frame) {
        up = UIManager::Instance && UIManager::Instance->GetUI(EUITYPE::UIMain);
        launcher->Tick();
    }
    for (int i = 0; up && i < 120; ++i) launcher->Tick();  // past the loading screen
    if (!up) state.SkipWithError("the main screen did not open");
    for (auto _ : state) {
        if (!up) break;
        auto* board = dynamic_cast<UIRank*>(&UIManager::Instance->OpenUI(EUITYPE::UIRank));
        launcher->Tick();
        state.PauseTiming();
        if (!board || !board->CloseAtOnce()) {
            state.SkipWithError("the board did not open");
            break;
        }
        launcher->Tick();
        state.ResumeTiming();
    }
    launcher.reset();
    fs::remove_all(save);
}
BENCHMARK(BM_OpenRankBoard)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5);

}  // namespace
