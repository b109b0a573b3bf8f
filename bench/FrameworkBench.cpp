// The notification bus and the start-up chain, timed from outside the frame loop.
#include "engine/app/ProcedureComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/assets/AssetManager.h"
#include "framework/procedures/ProcedurePreload.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Without the variable, two steps up from this source lead out of bench to the root of the tree,
// where content lies.
std::filesystem::path ContentRoot()
{
    if (const char* root = std::getenv("DS_CONTENT_DIR")) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// Does as little as possible per message, so the time measured is mostly the bus's own. The name
// it lists must match the one the benchmark sends, or nothing is heard.
class Listener final : public GF::MVC::ComponentEx {
public:
    std::vector<std::string> ListNotificationInterests() override { return {"MSG_ChangeData"}; }
    void HandleNotification(GF::MVC::INotification&) override { ++heard; }
    long heard = 0;
};

// Clears the static state that would otherwise carry over from one engine to the next. It is
// called both before and after a run, so neither the order of the benchmarks nor an earlier one
// affects the result.
void ResetRun()
{
    AssetManager::ResetForTests();
    GF::MVC::Facade::ResetForTests();
    GF::MVC::ComponentEx::g_MediatorCount = 0;
    MyClient::ResetStaticsForTests();
}

// One send reaching 100 listeners of its name.
void BM_NotifyHundredListeners(benchmark::State& state)
{
    ResetRun();
    {
        // The inner scope destroys the engine and its listeners before the closing reset.
        engine::Engine eng;
        std::vector<Listener*> listeners;
        for (int i = 0; i < 100; ++i)
            listeners.push_back(&eng.scene().createObject("L").addComponent<Listener>());
        GF::MVC::Facade& bus = *GF::MVC::Facade::getInstance();
        for (auto _ : state) bus.SendNotification("MSG_ChangeData");
        state.counters["listeners"] = static_cast<double>(listeners.size());
        // Each iteration sends once, so the listener added last must have heard exactly as many
        // messages as there were iterations.
        if (listeners.back()->heard != static_cast<long>(state.iterations())) state.SkipWithError("a listener missed a send");
    }
    ResetRun();
}
BENCHMARK(BM_NotifyHundredListeners);

// From the launch procedure to the end of preloading (the map change begins) on the shipped
// content, with the scene the launcher builds: loads, the client's hand-shake and its 0.5 s
// of game time, ticked as fast as it goes.
void BM_LaunchToEndOfPreload(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetRun();
        engine::EngineSettings settings;
        settings.platform.contentRoot = ContentRoot();
        // The timer starts again before the launcher is made, so its construction counts as
        // start-up.
        state.ResumeTiming();
        auto game = std::make_unique<GF::GameLauncher>(settings);
        bool left = false;
        // The loop stops on success, on a reported failure or after 600 frames, so broken content
        // cannot hang the run.
        for (int frame = 0; frame < 600 && !left && !game->StartupFailed(); ++frame) {
            game->Tick();
            ++frames;
            engine::ProcedureComponent* procedures = GF::GameEntry::Procedure.get();
            // Not being in ProcedurePreload is also true before it is entered, so the machine must
            // be running and the client ready as well.
            left = procedures && procedures->Machine().IsRunning() &&
                   !procedures->Machine().IsIn<GF::ProcedurePreload>() && MyClient::IsReady;
        }
        if (!left) {
            std::string why = "start-up did not get past preloading on this content";
            // The launcher's own errors are appended, so the skipped result says what went wrong.
            for (const std::string& error : game->StartupErrors()) why += "; " + error;
            state.SkipWithError(why.c_str());
            break;
        }
        state.PauseTiming();
        // Tear-down is not timed, and the game is destroyed before the static state it used is
        // reset.
        game.reset();
        ResetRun();
        state.ResumeTiming();
    }
    // The total is divided by the number of iterations: 300 frames over 3 launches show as 100.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // The log level is shared by the whole process, so it is raised for this benchmark alone and
    // put back for those that follow.
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}
BENCHMARK(BM_LaunchToEndOfPreload)->Unit(benchmark::kMillisecond);

}  // namespace
