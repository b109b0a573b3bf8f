// Opening the facility panel on the biggest building of the first map: template in, one cell per
// piece of equipment, the first selected, the staff posts listed, laid out and its first frame run.
#include "data/DRBuilding.h"
#include "engine/platform/Log.h"
#include "framework/ui/UIManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "support/GameRun.h"
#include "ui/management/UIEquipmentLevelUp.h"

#include <benchmark/benchmark.h>

namespace {

// Size means the number of Equipments. Empty references are skipped, and the first of equals wins:
// with sizes 4, 7 and 7 the second building is returned. The result is null when there is no
// building, and Map::Instance must be set before the call.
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
    const testsupport::ScratchSave save("ds_facility_bench", {{"GUIDE", 1}, {"DailyOver", 1}});
    auto game = testsupport::LaunchGame(testsupport::ContentRoot(), save.path(), 5);
    // The map is tested here as well because Biggest dereferences it without a check.
    if (!testsupport::RunUntilMainScreen(*game) || !GF::Map::Instance) {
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
        // The timed part is the opening plus one frame, so work the panel puts off until its first
        // tick is included.
        UIBase& panel = UIManager::Instance->OpenUI(EUITYPE::UIEquipmentLevelUp, {GF::MVC::NotificationValue(building), GF::MVC::NotificationValue(), 1});
        game->Tick();
        // Closing and the frame after it are not timed, yet they are needed so that the next pass
        // opens the panel anew instead of finding it already up.
        state.PauseTiming();
        UIManager::Instance->CloseUI(engine::Ref<UIBase>(panel));
        game->Tick();
        state.ResumeTiming();
    }
}
// Each of the five repetitions opens the panel 100 times, and only their aggregates are printed.
BENCHMARK(BM_OpenFacilityPanelOfTheBiggestBuilding)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
