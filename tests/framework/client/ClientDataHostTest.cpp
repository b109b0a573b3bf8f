/*
 * Runs the whole game on a prepared store and asks the data manager for values that depend on the
 * stored map and the device language. The preferences are written and closed first, then the
 * launcher starts on the same folder. Once the launcher's block ends, the same data manager must
 * answer without a client again.
 */
#include "framework/FrameworkFixture.h"

#include "data/DRLocalization.h"
#include "data/DataManager.h"
#include "engine/app/DataTableComponent.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/procedures/GameLauncher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Returns a pointer into the given vector, valid while that vector is unchanged, or null if the
// language has no entry.
const GF::LocalizationName* namesOf(const std::vector<GF::LocalizationName>& names, int language)
{
    const auto it = std::find_if(names.begin(), names.end(), [&](const auto& n) { return n.language == language; });
    return it == names.end() ? nullptr : &*it;
}

// A null list counts as no match, so an absent language fails the expectation instead of crashing.
bool startsWithOneOf(const std::string& text, const GF::LocalizationName* names)
{
    return names && std::any_of(names->Name.begin(), names->Name.end(),
                                [&](const std::string& n) { return text.starts_with(n); });
}

bool endsWithOneOf(const std::string& text, const GF::LocalizationName* names)
{
    return names && std::any_of(names->Name.begin(), names->Name.end(),
                                [&](const std::string& n) { return text.ends_with(n); });
}

}  // namespace

// The shipped game started on a save that stands on map 2, on a device in traditional Chinese:
// the data manager's per-map and per-language lookups follow the client.
TEST(ClientDataHost, LookupsFollowTheStoredMapAndTheDeviceLanguage)
{
    // Clears static state left by earlier tests; the same two calls at the end protect the tests
    // that follow.
    frameworktest::GameHarness::resetRunState();
    AssetManager::ResetForTests();
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("clienthost-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    {
        // Past the first run, which would wipe the save.
        auto prefs = engine::Prefs::open(folder / "prefs.db");
        prefs->setInt("GUIDE", 1);
        // Map indices start at 0, so 1 stands for map 2. The store closes with this block, before
        // the game opens it.
        prefs->setInt("SceneId", 1);
    }

    engine::EngineSettings settings;
    settings.platform.contentRoot = DS_CONTENT_DIR;
    settings.platform.dataFolder = folder;
    settings.platform.prefsFile = "prefs.db";
    settings.platform.language = "ChineseTraditional";
    settings.platform.seed = 3;
    GF::DataManager& data = GF::DataManager::Instance();
    {
        GF::GameLauncher game(settings);
        ASSERT_TRUE(game.RunUntilGameMain(30.f));
        ASSERT_EQ(MyClient::SceneIndex, 1);

        EXPECT_EQ(data.GetMapExp(), data.config.Map2Exp);
        // If both maps gave the same experience, the check above would prove nothing.
        EXPECT_NE(data.config.Map2Exp, data.config.Map1Exp);
        // Compares addresses: the call must hand out the map 2 list itself, not an equal copy.
        EXPECT_EQ(&data.GetAllTask(), &data.map2taskDatas);
        EXPECT_EQ(&data.GetAllBigTask(), &data.map2bigtaskDatas);

        constexpr int kTraditional = 41;
        const std::string name = data.GetNpcName(1);
        // The name is put together from parts, so only its start and end are checked, against the
        // traditional lists.
        EXPECT_TRUE(startsWithOneOf(name, namesOf(data.dicName.FirstName, kTraditional))) << name;
        EXPECT_TRUE(endsWithOneOf(name, namesOf(data.dicName.MaleName, kTraditional))) << name;
        EXPECT_TRUE(game.Engine().platform().prefs().hasKey("DicName1"));

        // A toast shows the traditional text of one of its ids.
        const GF::ToastData& toast = data.toastDatas.at(0);
        std::string shown;
        // A draw may come back empty, so it is repeated until text appears, at most 200 times.
        for (int draw = 0; draw < 200 && shown.empty(); ++draw) shown = data.GetToastMsg(toast.Id);
        auto* texts = GF::GameEntry::DataTable->GetDataTable<GF::DRLocalization>();
        ASSERT_NE(texts, nullptr);
        // Each entry of Msg is a row id written as text. The row goes through WithLineBreaks()
        // before comparing, because the toast text has its line breaks applied.
        EXPECT_TRUE(std::any_of(toast.Msg.begin(), toast.Msg.end(), [&](const std::string& id) {
            const GF::DRLocalization* row = texts->GetDataRow(std::stoi(id));
            return row && !row->ChineseTraditional().empty() &&
                   GF::DRLocalization::WithLineBreaks(row->ChineseTraditional()) == shown;
        })) << shown;
    }
    // The client is gone: no lookup reaches it any more.
    EXPECT_EQ(data.GetMapExp(), data.config.Map1Exp);
    EXPECT_EQ(data.Host(), nullptr);

    frameworktest::GameHarness::resetRunState();
    AssetManager::ResetForTests();
    std::error_code ec;
    // The error_code form keeps a failed clean-up from throwing out of the test.
    fs::remove_all(folder, ec);
}
