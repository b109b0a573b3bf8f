// A frame of map 1 with the mail box counting (label shown and scaled), the surprise flag
// bubble up and a find-item search running (its item on the map, its countdown on the button),
// against the same frame with those objects gone: the difference is their share.
#include "app/GameTypes.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/ui/UIManager.h"
#include "ui/events/NpcEventItem.h"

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

fs::path Save()
{
    const fs::path dir = fs::temp_directory_path() / ("ds_events_bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto prefs = engine::Prefs::open(dir / "prefs.db");
    for (const char* key : {"GUIDE", "ExamGuide", "AdsBoxGuide", "FindEventGuide", "DailyOver"}) prefs->setInt(key, 1);
    return dir;
}

void EventFrame(benchmark::State& state, bool withEvents, bool withSearch = true)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const fs::path save = Save();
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
        auto game = std::make_unique<GF::GameLauncher>(settings);
        for (int frame = 0; frame < 600; ++frame) game->Tick();  // the map in, the loading screen gone
        if (!UIManager::Instance || !UIManager::Instance->GetUI(EUITYPE::UIMain)) {
            state.SkipWithError("the map did not come");
            return;
        }
        if (withEvents && withSearch) {
            if (const auto event = GF::DataManager::Instance().GetFindEventData()) {
                NpcEventItem::ShowEvent(*event);
                NpcEventItem::EventStart();
            }
        }
        if (!withEvents)
            if (engine::GameObject* events = game->Engine().scene().find("MapEvents")) game->Engine().scene().destroy(*events);
        game->Tick();
        for (auto _ : state) game->Tick();
    }
    fs::remove_all(save);
}
void BM_Map1FrameWithEvents(benchmark::State& state) { EventFrame(state, true); }
void BM_Map1FrameWithoutSearch(benchmark::State& state) { EventFrame(state, true, false); }
void BM_Map1FrameWithoutEvents(benchmark::State& state) { EventFrame(state, false); }
BENCHMARK(BM_Map1FrameWithEvents)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);
BENCHMARK(BM_Map1FrameWithoutSearch)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);
BENCHMARK(BM_Map1FrameWithoutEvents)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);

}  // namespace
