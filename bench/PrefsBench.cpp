#include "engine/platform/Prefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// One durable set on a file-backed store: the cost every saved value pays in play. Each set
// is its own transaction appended to the write-ahead log (synchronous=NORMAL: no fsync per
// set, so it survives a killed process but not necessarily a power cut).
void PrefsSetOnFile(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "ds-prefs-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    {
        auto prefs = engine::Prefs::open(std::filesystem::path(folder) / "prefs.db");
        int value = 0;
        for (auto _ : state) {
            prefs->setInt("Map1Money", ++value);
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(PrefsSetOnFile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
