// The ranking board opening over the main screen on the real content: template in, the rival
// table grouped, the own row placed, the class list laid out and the first frame run.
#include "engine/platform/Log.h"
#include "framework/ui/UIManager.h"
#include "support/GameRun.h"
#include "ui/rank/UIRank.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenRankBoard(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    // Mid-table in class 3, so the list scrolls.
    const testsupport::ScratchSave save("ds_rank_bench", {{"GUIDE", 1}, {"SchoolLevel0", 3}, {"ExamScore0", 12000}});
    auto launcher = testsupport::LaunchGame(testsupport::ContentRoot(), save.path(), 5);
    if (!testsupport::RunUntilMainScreen(*launcher)) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    for (auto _ : state) {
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
}
BENCHMARK(BM_OpenRankBoard)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5);

}  // namespace
