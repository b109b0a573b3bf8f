// The staff market's renewal of its three candidates by the refresh button (cards rebuilt,
// records rolled, the list stored), on the enrolment office's first desk of map 1.
#include "engine/platform/Log.h"
#include "framework/ui/UIManager.h"
#include "simulation/controllers/Registration.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "support/GameRun.h"
#include "ui/management/UISatffMarket.h"

#include <benchmark/benchmark.h>

namespace {

// Opens the market for one desk through the UI manager and times Refresh alone. The launch, the
// search for the desk and the opening happen before the loop.
void BM_StaffMarketRefresh(benchmark::State& state)
{
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    // Declared before the game so that it is destroyed after it; locals go in reverse order.
    const testsupport::ScratchSave save("ds_staff_bench", {{"GUIDE", 1}, {"Guide4New", 20}});
    auto game = testsupport::LaunchGame(testsupport::ContentRoot(), save.path(), 5);
    if (!testsupport::RunUntilMainScreen(*game)) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    GF::Building* office = Registration::Instance ? Registration::Instance->data.get() : nullptr;
    GF::Equipment* desk = nullptr;
    // Keeps the first match only: equipment that is built (level above 0) and needs staff.
    if (office)
        for (const auto& e : office->Equipments)
            if (e && e->Level > 0 && e->NeedsStaff() && !desk) desk = e.get();
    if (!desk) {
        state.SkipWithError("no staffed post on the map");
        return;
    }
    // The cast gives null if the opened form is of another class, which the check below turns into
    // a skipped run.
    auto* market = dynamic_cast<UISatffMarket*>(&UIManager::Instance->OpenUI(EUITYPE::UIStaffMarket, {office->GUID, desk->GUID}));
    if (!market) {
        state.SkipWithError("the market did not open");
        return;
    }
    // Gives the opened form one frame before timing.
    game->Tick();
    for (auto _ : state) market->Refresh(true);
}
// Each of the five repetitions launches a fresh game and refreshes 500 times; only the aggregates,
// such as mean and median, are printed.
BENCHMARK(BM_StaffMarketRefresh)->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
