// Text lookups by id on the shipped text table, timed from outside the game.
#include "data/DRLocalization.h"
#include "data/DataTableExtension.h"
#include "engine/app/DataTableComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameEntry.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path ContentRoot()
{
    if (const char* root = std::getenv("DS_CONTENT_DIR")) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// One GetLocalization per iteration, walking every id of the table in turn, in the language
// given by the argument (0 English, 1 simplified, 2 traditional Chinese).
void BM_GetLocalization(benchmark::State& state)
{
    MyClient::ResetStaticsForTests();
    {
        // The inner scope ends the client and the engine before the statics are reset a second
        // time.
        engine::EngineSettings settings;
        settings.platform.contentRoot = ContentRoot();
        engine::Engine eng(settings);
        engine::DataTableComponent& tables = eng.scene().createObject("DataTable").addComponent<engine::DataTableComponent>();
        // The shared entry is pointed at this component before the table is loaded and any text is
        // looked up.
        GF::GameEntry::DataTable = &tables;
        GF::DataTableExtension::LoadDataTable(tables.Store(), "Localization",
                                              "Assets/GameMain/DataTables/Localization.txt", nullptr);
        const auto* table = tables.GetDataTable<GF::DRLocalization>();
        if (!table) {
            state.SkipWithError("the text table did not load");
            return;
        }
        // The ids are turned into strings ahead of the loop, so the conversion stays out of the
        // measured lookup.
        std::vector<std::string> ids;
        for (const GF::DRLocalization* row : table->GetAllDataRows()) ids.push_back(std::to_string(row->Id()));

        MyClient client;
        const SystemLanguage languages[] = {SystemLanguage::English, SystemLanguage::ChineseSimplified,
                                            SystemLanguage::ChineseTraditional};
        // The benchmark argument indexes the array directly, so a new Arg below needs a matching
        // entry here.
        client.language = languages[state.range(0)];
        std::size_t next = 0;
        std::size_t empty = 0;
        for (auto _ : state) {
            const std::string text = client.GetLocalization(ids[next]);
            // A bool adds 0 or 1, which counts missing texts without a branch or an early exit in
            // the timed loop; the verdict comes afterwards.
            empty += text.empty();
            benchmark::DoNotOptimize(text.data());
            // The index wraps by comparison: with three ids it runs 0, 1, 2, 0. Walking the whole
            // table keeps one row from being asked for over and over.
            if (++next == ids.size()) next = 0;
        }
        state.counters["rows"] = static_cast<double>(ids.size());
        if (empty != 0) state.SkipWithError("a row had no text");
    }
    MyClient::ResetStaticsForTests();
}
// Each argument is a separate run with its own engine and table, so the three languages are
// reported side by side.
BENCHMARK(BM_GetLocalization)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
