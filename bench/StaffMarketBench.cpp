// The staff market's renewal of its three candidates by the refresh button (cards rebuilt,
// records rolled, the list stored), on the enrolment office's first desk of map 1.
#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "simulation/controllers/Registration.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "ui/management/UISatffMarket.h"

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

struct Game {
    fs::path save;
    std::unique_ptr<GF::GameLauncher> launcher;

    Game()
    {
        save = fs::temp_directory_path() / ("ds_staff_bench-" + std::to_string(::getpid()));
        fs::remove_all(save);
        fs::create_directories(save);
        engine::Prefs::open(save / "prefs.db")->setInt("GUIDE", 1);
        engine::Prefs::open(save / "prefs.db")->setInt("Guide4New", 20);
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
        launcher = std::make_unique<GF::GameLauncher>(settings);
    }
    ~Game()
    {
        launcher.reset();
        fs::remove_all(save);
    }
    bool ToMainScreen()
    {
        for (int frame = 0; frame < 3000 && !launcher->StartupFailed(); ++frame) {
            if (UIManager::Instance && UIManager::Instance->GetUI(EUITYPE::UIMain)) {
                for (int i = 0; i < 120; ++i) launcher->Tick();  // past the loading screen
                return true;
            }
            launcher->Tick();
        }
        return false;
    }
};

void BM_StaffMarketRefresh(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    Game game;
    if (!game.ToMainScreen()) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    GF::Building* office = Registration::Instance ? Registration::Instance->data.get() : nullptr;
    GF::Equipment* desk = nullptr;
    if (office)
        for (const auto& e : office->Equipments)
            if (e && e->Level > 0 && e->NeedsStaff() && !desk) desk = e.get();
    if (!desk) {
        state.SkipWithError("no staffed post on the map");
        return;
    }
    auto* market = dynamic_cast<UISatffMarket*>(&UIManager::Instance->OpenUI(EUITYPE::UIStaffMarket, {office->GUID, desk->GUID}));
    if (!market) {
        state.SkipWithError("the market did not open");
        return;
    }
    game.launcher->Tick();
    for (auto _ : state) market->Refresh(true);
}
BENCHMARK(BM_StaffMarketRefresh)->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
