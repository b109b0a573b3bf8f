// Start-up data work: the fourteen tables and every GameData file, read from disk and parsed.
#include "data/ContentFiles.h"
#include "data/DataManager.h"
#include "data/DataTableExtension.h"
#include "engine/app/DataTableStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// DS_CONTENT_DIR overrides; otherwise the content folder next to this source tree.
std::filesystem::path ContentRoot()
{
    if (const char* root = std::getenv("DS_CONTENT_DIR")) {
        return root;
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// Success is counted through the store's listener, so the result covers the loads reported before
// the loop ends. The listener holds a reference to the local counter and must be removed before
// returning, because the store outlives this call.
int LoadTables(engine::DataTableStore& store)
{
    int loaded = 0;
    const int handle = store.AddLoadSuccessListener([&loaded](std::string_view, void*) { ++loaded; });
    for (std::string_view name : GF::ContentFiles::TableNames) {
        GF::DataTableExtension::LoadDataTable(store, name, GF::ContentFiles::TableAsset(name), nullptr);
    }
    store.RemoveListener(handle);
    return loaded;
}

void BM_DataTables(benchmark::State& state)
{
    engine::Platform platform(engine::PlatformSettings{.contentRoot = ContentRoot()});
    // The current platform is a plain pointer to a local object, so it is cleared again at the
    // end, before that object is destroyed.
    engine::Platform::setCurrent(&platform);
    for (auto _ : state) {
        // A new store for every pass makes each one load all the tables from nothing; its
        // destruction is part of the measured time too.
        engine::DataTableStore store;
        if (LoadTables(store) != static_cast<int>(GF::ContentFiles::TableNames.size())) {
            state.SkipWithError("a table did not load; run validate on the content folder");
            // Leaving by break rather than return still reaches the line that clears the current
            // platform.
            break;
        }
        benchmark::DoNotOptimize(store);
    }
    engine::Platform::setCurrent(nullptr);
}

void BM_StartupData(benchmark::State& state)
{
    engine::Platform platform(engine::PlatformSettings{.contentRoot = ContentRoot()});
    engine::Platform::setCurrent(&platform);
    for (auto _ : state) {
        engine::DataTableStore store;
        // The table result is kept and judged later, so Init runs even when a table is missing.
        // The store is declared before the manager and therefore outlives it.
        const bool tables = LoadTables(store) == static_cast<int>(GF::ContentFiles::TableNames.size());
        GF::DataManager manager;
        if (!manager.Init(store) || !tables) {
            state.SkipWithError("content did not load; run validate on the content folder");
            break;
        }
        benchmark::DoNotOptimize(manager);
    }
    engine::Platform::setCurrent(nullptr);
}

BENCHMARK(BM_DataTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupData)->Unit(benchmark::kMillisecond);

}  // namespace
