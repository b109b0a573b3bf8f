#include "framework/FrameworkFixture.h"

#include "engine/platform/LogCapture.h"
#include "framework/procedures/ProcedurePreload.h"

#include <gtest/gtest.h>

#include <fstream>

using frameworktest::FrameworkTest;
using namespace GF;

namespace {

namespace fs = std::filesystem;

// A copy of the fixture content in which one file is broken or gone.
class BrokenContent {
public:
    BrokenContent(const std::string& relative, const char* text)
    {
        static int counter = 0;
        m_root = fs::temp_directory_path() / ("fwbroken-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::copy(frameworktest::fixtureContent(), m_root, fs::copy_options::recursive);
        if (text) {
            std::ofstream(m_root / relative, std::ios::binary | std::ios::trunc) << text;
        } else {
            fs::remove(m_root / relative);
        }
    }
    ~BrokenContent()
    {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    const fs::path& root() const { return m_root; }

private:
    fs::path m_root;
};

struct FailureCase {
    std::string file;
    const char* text;  // null: the file is removed
    std::string logged;
};

}  // namespace

TEST(StartupFailure, BrokenAssetHoldsPreloadAndIsReported)
{
    const std::vector<FailureCase> cases = {
        {"Assets/GameMain/DataTables/Scene.txt", nullptr, "Assets/GameMain/DataTables/Scene.txt: cannot read"},
        {"Assets/GameMain/DataTables/Scene.txt", "#\thead\n\tx\tmap\tMap1\n", "Assets/GameMain/DataTables/Scene.txt"},
        {"Assets/GameMain/Configs/DefaultConfig.txt", nullptr, "DefaultConfig.txt: cannot read"},
        {"Assets/GameMain/Configs/DefaultConfig.txt", "\tGame.Id\n", "DefaultConfig.txt: line 1, field Value"},
        {"GameData/Config.json", "{ not json", "GameData/Config.json"},
    };
    for (const FailureCase& c : cases) {
        BrokenContent content(c.file, c.text);
        engine::LogCapture log;
        frameworktest::GameHarness run(content.root());
        run.buildGame();
        run.runUntil([] { return false; }, 2.f);
        EXPECT_TRUE(run.machine().IsIn<ProcedurePreload>()) << c.file;
        EXPECT_TRUE(GameEntry::StartupFailed()) << c.file;
        EXPECT_TRUE(log.contains(c.logged)) << c.file << " should log " << c.logged;
        const bool tableOrConfig = c.file.rfind("Assets/", 0) == 0;
        // A table or the configuration failing never lets the client see the network check.
        if (tableOrConfig) {
            EXPECT_FALSE(MyClient::Instance->isLocalization) << c.file;
        }
        EXPECT_FALSE(GameEntry::StartupErrors().empty());
    }
}
