// A frame of map 1 with the mail box counting (label shown and scaled), the surprise flag
// bubble up and a find-item search running (its item on the map, its countdown on the button),
// against the same frame with those objects gone: the difference is their share.
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "framework/ui/UIManager.h"
#include "support/GameRun.h"
#include "ui/events/NpcEventItem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void EventFrame(benchmark::State& state, bool withEvents, bool withSearch = true)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const testsupport::ScratchSave save(
        "ds_events_bench", {{"GUIDE", 1}, {"ExamGuide", 1}, {"AdsBoxGuide", 1}, {"FindEventGuide", 1}, {"DailyOver", 1}});
    auto game = testsupport::LaunchGame(testsupport::ContentRoot(), save.path(), 5);
    if (!testsupport::RunUntilMainScreen(*game, 600)) {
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
void BM_Map1FrameWithEvents(benchmark::State& state) { EventFrame(state, true); }
void BM_Map1FrameWithoutSearch(benchmark::State& state) { EventFrame(state, true, false); }
void BM_Map1FrameWithoutEvents(benchmark::State& state) { EventFrame(state, false); }
BENCHMARK(BM_Map1FrameWithEvents)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);
BENCHMARK(BM_Map1FrameWithoutSearch)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);
BENCHMARK(BM_Map1FrameWithoutEvents)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);

}  // namespace
