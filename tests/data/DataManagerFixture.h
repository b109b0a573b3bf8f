/*
 * Puts a data manager on top of a table store that reads its text from a map of strings and a fake
 * host whose values a test can change at will. A test fills the tables, then calls Init, which
 * loads the six task tables first and then lets the manager read its own data. Table text set
 * after Init has no effect until the tables are loaded again.
 */
#pragma once

#include "FakeDataManagerHost.h"
#include "data/DataManager.h"
#include "data/DataTableExtension.h"
#include "engine/app/DataTableStore.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace datatest {

// A fresh data manager on a seeded in-memory platform, reading tests/fixtures/data/content.
// Task tables are text set per test; a table without text is loaded empty.
class DataManagerFixture : public ::testing::Test {
protected:
    explicit DataManagerFixture(const char* content = DS_FIXTURES_DIR "/data/content")
        : platform(engine::PlatformSettings{.contentRoot = content}),
          store([this](std::string_view asset) -> std::optional<std::string> {
              // A table nobody set yields one remark line, because nullopt would mean a missing
              // asset rather than a table with no rows.
              const auto it = tables.find(std::string(asset));
              return it == tables.end() ? std::string("# no rows\n") : it->second;
          })
    {
        manager.SetHost(&host);
    }

    // The leading tab leaves cell 0 empty, so the id lands in cell 1. The fixed cells are level 1,
    // reward type 0, reward value 100 and Eid M1a.
    static std::string TaskRow(int id, const std::string& label, int type = 0, const std::string& target = "M1a",
                               int number = 1)
    {
        return "\t" + std::to_string(id) + "\t" + label + "\t220001\t" + std::to_string(type) + "\t" + target +
               "\t1\t" + std::to_string(number) + "\t0\t100\tM1a\n";
    }

    void SetTable(const std::string& name, const std::string& text) { tables[name + ".txt"] = text; }

    bool Init()
    {
        for (const char* name : {"Map1Task", "Map2Task", "Map3Task", "Map1BigTask", "Map2BigTask", "Map3BigTask"}) {
            GF::DataTableExtension::LoadDataTable(store, name, std::string(name) + ".txt", nullptr);
        }
        return manager.Init(store);
    }

    engine::Prefs& prefs() { return platform->prefs(); }

    // Members are destroyed in reverse order, so the manager goes before the host and the platform
    // it works with.
    engine::ScopedPlatform platform;
    std::map<std::string, std::string> tables;
    engine::DataTableStore store;
    FakeDataManagerHost host;
    GF::DataManager manager;
};

}  // namespace datatest
