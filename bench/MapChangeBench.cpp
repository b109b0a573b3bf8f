// A change of map on the real content: the cloud in, the old map's tree out, the new one in,
// Begin and the new main screen open, then the cloud out. Headless frames never wait for the
// clock, so the wall time of the transition's frames is what it costs beyond its scripted
// animation time. "change_ms" is the part from the main screen closing to the next one open.
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "framework/ui/UIManager.h"
#include "support/GameRun.h"
#include "ui/main/UIMain.h"
#include "ui/maps/MapGuideChildOne.h"
#include "ui/maps/UICloud.h"
#include "ui/maps/UIMapGuide.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

UIBase* Shown(EUITYPE type) { return UIManager::Instance ? UIManager::Instance->GetUI(type) : nullptr; }

bool RunUntil(GF::GameLauncher& game, bool (*done)(), int frames)
{
    for (int i = 0; i < frames && !game.StartupFailed(); ++i) {
        if (done()) return true;
        game.Tick();
    }
    return done();
}

void BM_MapChange(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    // Past the first run, with the four stars map 3 needs and the guides of the first change and
    // of the exam seen (a tutorial would hold the game clock).
    const testsupport::ScratchSave save(
        "ds_mapchange_bench", {{"GUIDE", 1}, {"DailyOver", 1}, {"Map3StarCount", 4}, {"Map2Guide", 1}, {"ExamGuide", 1}});
    {
        auto game = testsupport::LaunchGame(testsupport::ContentRoot(), save.path(), 5);
        if (!testsupport::RunUntilMainScreen(*game, 0, 6000)) {
            state.SkipWithError("the main screen did not open");
            return;
        }
        double changeMs = 0.0;
        int rowId = 3;
        for (auto _ : state) {
            // Map 3 counts its stars again from its buildings while it is played: the seed
            // is put back so its card stays open.
            game->Engine().platform().prefs().setInt("Map3StarCount", 4);
            static_cast<UIMain*>(Shown(EUITYPE::UIMain))->OnSceneClick();
            auto* list = dynamic_cast<UIMapGuide*>(Shown(EUITYPE::UIMapGuide));
            for (int i = 0; i < 20; ++i) game->Tick();
            MapGuideChildOne* card = nullptr;
            for (const auto& row : list ? list->coms : std::vector<engine::Ref<MapGuideChildOne>>{})
                if (row && row->id == rowId) card = row.get();
            if (!card) {
                state.SkipWithError("no card to go to");
                return;
            }
            const auto start = Clock::now();
            card->OnClickGo();
            const bool closedOk = RunUntil(*game, [] { return Shown(EUITYPE::UIMain) == nullptr; }, 2000);
            const auto closed = Clock::now();
            const bool openedOk = RunUntil(*game, [] { return Shown(EUITYPE::UIMain) != nullptr; }, 2000);
            const auto opened = Clock::now();
            const bool goneOk = RunUntil(*game, [] { return Shown(EUITYPE::UICloud) == nullptr; }, 2000);
            const auto end = Clock::now();
            if (!closedOk || !openedOk || !goneOk) {
                state.SkipWithError(!closedOk ? "the main screen stayed" : !openedOk ? "no main screen on the new map" : "the cloud stayed");
                return;
            }
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            changeMs += std::chrono::duration<double, std::milli>(opened - closed).count();
            rowId = rowId == 3 ? 1 : 3;
        }
        state.counters["change_ms"] = benchmark::Counter(changeMs / static_cast<double>(state.iterations()));
    }
}
BENCHMARK(BM_MapChange)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4)->Repetitions(5);

}  // namespace
