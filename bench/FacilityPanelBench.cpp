// Opening the facility panel on the biggest building of the first map: template in, one cell per
// piece of equipment, the first selected, the staff posts listed, laid out and its first frame run.
#include "app/GameTypes.h"
#include "data/DRBuilding.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/management/UIEquipmentLevelUp.h"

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

struct FacilityGame {
    fs::path save;
    std::unique_ptr<GF::GameLauncher> launcher;

    FacilityGame()
    {
        save = fs::temp_directory_path() / ("ds_facility_bench-" + std::to_string(::getpid()));
        fs::remove_all(save);
        fs::create_directories(save);
        {
            auto prefs = engine::Prefs::open(save / "prefs.db");
            prefs->setInt("GUIDE", 1);
            prefs->setInt("DailyOver", 1);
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
        launcher = std::make_unique<GF::GameLauncher>(settings);
    }
    ~FacilityGame()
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

GF::Building* Biggest()
{
    GF::Building* biggest = nullptr;
    for (const engine::Ref<GF::Building>& ref : GF::Map::Instance->Buildings)
        if (GF::Building* b = ref.get(); b && (!biggest || b->Equipments.size() > biggest->Equipments.size()))
            biggest = b;
    return biggest;
}

void BM_OpenFacilityPanelOfTheBiggestBuilding(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    FacilityGame game;
    if (!game.ToMainScreen() || !GF::Map::Instance) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    GF::Building* building = Biggest();
    if (!building) {
        state.SkipWithError("the map has no building");
        return;
    }
    if (building->Data) state.SetLabel(building->Data->Name());
    state.counters["cells"] = static_cast<double>(building->Equipments.size());
    for (auto _ : state) {
        UIBase& panel = UIManager::Instance->OpenUI(EUITYPE::UIEquipmentLevelUp, {GF::MVC::NotificationValue(building), GF::MVC::NotificationValue(), 1});
        game.launcher->Tick();
        state.PauseTiming();
        UIManager::Instance->CloseUI(engine::Ref<UIBase>(panel));
        game.launcher->Tick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFacilityPanelOfTheBiggestBuilding)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
