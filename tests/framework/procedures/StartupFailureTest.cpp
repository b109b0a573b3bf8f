/*
 * Breaks one content file at a time and checks that start-up stays in preload and says which file
 * is at fault. Each case gets its own content copy, log capture and harness, so that errors of one
 * case do not count for another. Both the log and the list of start-up errors have to point to the
 * file.
 */
#include "framework/FrameworkFixture.h"

#include "engine/platform/LogCapture.h"
#include "framework/procedures/ProcedurePreload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using frameworktest::FrameworkTest;
using namespace GF;

namespace {

struct FailureCase {
    std::string file;
    const char* text;  // null: the file is removed
    std::vector<std::string> logged;  // every fragment must be in one logged error
    bool directory = false;           // a folder stands where the file should be
};

}  // namespace

TEST(StartupFailure, BrokenAssetHoldsPreloadAndIsReported)
{
    // The x in the second line of Scene.txt is no number, which the error has to locate by line
    // and column name. 1e999 is well-formed JSON but larger than a double can hold, so it is
    // refused like a syntax error.
    const std::vector<FailureCase> cases = {
        {"Assets/GameMain/DataTables/Scene.txt", nullptr, {"Assets/GameMain/DataTables/Scene.txt: cannot read"}},
        {"Assets/GameMain/DataTables/Scene.txt", "#\thead\n\tx\tmap\tMap1\n",
         {"Assets/GameMain/DataTables/Scene.txt: line 2", "Id"}},
        {"Assets/GameMain/DataTables/Localization.txt", nullptr, {"Localization.txt: cannot read"}},
        {"Assets/GameMain/Configs/DefaultConfig.txt", nullptr, {"DefaultConfig.txt: cannot read"}},
        {"Assets/GameMain/Configs/DefaultConfig.txt", "\tGame.Id\n", {"DefaultConfig.txt: line 1, field Value"}},
        {"GameData/Config.json", "{ not json", {"GameData/Config.json"}},
        {"GameData/Config.json", R"({"AdsDelay": 1e999})", {"GameData/Config.json: parse error at line 1, column"}},
        {"GameData/Config.json", nullptr, {"GameData/Config.json: cannot read"}, true},
        {"Assets/GameMain/DataTables/Scene.txt", nullptr, {"Scene.txt: cannot read"}, true},
    };
    for (const FailureCase& c : cases) {
        frameworktest::ContentCopy content(frameworktest::fixtureContent(), c.file, c.text);
        // The null text has removed the file, so its name is free for a folder: the path then
        // exists but cannot be read as a file.
        if (c.directory) std::filesystem::create_directory(content.root() / c.file);
        engine::LogCapture log;
        frameworktest::GameHarness run(content.root());
        run.buildGame();
        // The condition is never met, so the full 2 s pass; still being in preload then means it
        // is held there, not that it had no time to leave.
        run.runUntil([] { return false; }, 2.f);
        EXPECT_TRUE(run.machine().IsIn<ProcedurePreload>()) << c.file;
        EXPECT_TRUE(GameEntry::StartupFailed()) << c.file;
        const bool located = std::any_of(log.lines().begin(), log.lines().end(), [&](const auto& line) {
            return line.first == engine::LogLevel::Error &&
                   std::all_of(c.logged.begin(), c.logged.end(),
                               [&](const std::string& part) { return line.second.find(part) != std::string::npos; });
        });
        EXPECT_TRUE(located) << c.file << " should log an error naming " << c.logged.front();
        // True when the path starts with Assets/, so GameData/Config.json is left out of the check
        // below.
        const bool tableOrConfig = c.file.rfind("Assets/", 0) == 0;
        // A table or the configuration failing never lets the client see the network check.
        if (tableOrConfig) {
            EXPECT_FALSE(MyClient::Instance->isLocalization) << c.file;
        }
        const std::vector<std::string> errors = GameEntry::StartupErrors();
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                [&](const std::string& e) { return e.find(c.file) != std::string::npos; }))
            << c.file << " should be named among the start-up errors";
    }
}
