// The exam result opening over the main screen on the real content: template in, the exam
// graded, the rival table grouped into classes and the old class's list laid out with the own
// row placed (the frame after the panel opened).
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "framework/ui/UIManager.h"
#include "support/GameRun.h"
#include "ui/exam/UIExamResult.h"
#include "ui/rank/UIExamResultCunJi.h"

#include <benchmark/benchmark.h>

namespace {

// Mid-table in class 3, so the list scrolls to the own row.
void StoreSchool(engine::Prefs& prefs)
{
    prefs.setInt("SchoolLevel0", 3);
    prefs.setInt("ExamScore0", 12000);
    prefs.deleteKey(UIExamResult::PendingKey(0));
}

void BM_OpenExamResult(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    const testsupport::ScratchSave save("ds_exam_result_bench", {{"GUIDE", 1}, {"DailyOver", 1}, {"ExamGuide", 1}, {"NewVersion", 1}});
    StoreSchool(*engine::Prefs::open(save.path() / "prefs.db"));
    auto launcher = testsupport::LaunchGame(testsupport::ContentRoot(), save.path(), 5);
    const bool up = testsupport::RunUntilMapIn(*launcher, 120);
    if (!up) state.SkipWithError("the map did not come in");
    engine::Prefs& prefs = engine::Platform::current().prefs();
    for (auto _ : state) {
        if (!up) break;
        auto* result = dynamic_cast<UIExamResult*>(&UIManager::Instance->OpenUI(EUITYPE::UIExamResult));
        launcher->Tick();
        state.PauseTiming();
        if (!result || !result->cunJiNow || result->cunJiNow->arrData.empty()) {
            state.SkipWithError("the result did not show its ranking");
            break;
        }
        UIManager::Instance->CloseUI(EUITYPE::UIExamResult);
        launcher->Tick();
        StoreSchool(prefs);
        state.ResumeTiming();
    }
    launcher.reset();
    testsupport::ResetGameStatics();
}
BENCHMARK(BM_OpenExamResult)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5);

}  // namespace
