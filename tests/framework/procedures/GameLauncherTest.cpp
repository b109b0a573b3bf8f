#include "framework/FrameworkFixture.h"

#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/procedures/GameLauncher.h"
#include "framework/sdk/ThinkingSDK.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// The launcher as a headless runner uses it, on fixture content and a fresh save folder.
class GameLauncherTest : public ::testing::Test {
protected:
    GameLauncherTest()
    {
        frameworktest::registerFixturePanels();
        reset();
        m_saveFolder = fs::temp_directory_path() /
                       ("fwlaunch-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
                       "save";
    }
    ~GameLauncherTest() override
    {
        reset();
        std::error_code ec;
        fs::remove_all(m_saveFolder.parent_path(), ec);
    }
    static void reset()
    {
        frameworktest::GameHarness::resetRunState();
        AssetManager::ResetForTests();
    }

    engine::EngineSettings settings(const fs::path& content = frameworktest::fixtureContent()) const
    {
        engine::EngineSettings s;
        s.platform.contentRoot = content;
        s.platform.dataFolder = m_saveFolder;
        s.platform.prefsFile = "prefs.db";
        s.platform.language = "ChineseTraditional";
        s.platform.seed = 7;
        return s;
    }

    fs::path m_saveFolder;
};

}  // namespace

TEST_F(GameLauncherTest, RunsTheChainToTheMainProcedureAndSavesOnTheWayOut)
{
    {
        GF::GameLauncher game(settings());
        ASSERT_TRUE(game.RunUntilGameMain(5.f));
        EXPECT_FALSE(game.StartupFailed());
        EXPECT_TRUE(game.StartupErrors().empty());
        EXPECT_TRUE(MyClient::IsReady);
        EXPECT_EQ(MyClient::Instance->language, SystemLanguage::ChineseTraditional);
        EXPECT_NE(UIManager::Instance.get(), nullptr);
        EXPECT_NE(AudioManager::Instance.get(), nullptr);
        EXPECT_NE(GF::ThinkingSDK::Instance.get(), nullptr);
        // The loading panel opened on the launcher's interface root and closed after "InitOver".
        for (int i = 0; i < 10 && UIManager::Instance->GetUI(EUITYPE::UILoading); ++i) game.Tick();
        EXPECT_EQ(UIManager::Instance->GetUI(EUITYPE::UILoading), nullptr);
        MyClient::SceneIndex = 1;
    }
    EXPECT_EQ(GF::ProcedureChangeScene::MapHost(), nullptr);
    const auto saved = engine::Prefs::open(m_saveFolder / "prefs.db");
    EXPECT_EQ(saved->getInt("SceneId"), 1);
    EXPECT_EQ(saved->getInt("GameDay"), 1);
}

TEST_F(GameLauncherTest, EntersTheMapThroughTheGivenHost)
{
    frameworktest::FakeMapHost host;
    {
        GF::GameLauncher game(settings(), &host);
        ASSERT_TRUE(game.RunUntilGameMain(5.f));
        EXPECT_EQ(host.calls, (std::vector<std::string>{"exp:72", "reload@0"}));
    }
    EXPECT_EQ(GF::ProcedureChangeScene::MapHost(), nullptr);
}

TEST_F(GameLauncherTest, ContentErrorsStopTheRunOnlyWhereStartUpCannotGoOn)
{
    {
        // Without a loading panel the chain goes on; the error is still reported.
        frameworktest::ContentCopy content(frameworktest::fixtureContent(),
                                           "AssetBundle/Android/uiprefab/UILoading.template.json", nullptr);
        GF::GameLauncher game(settings(content.root()));
        EXPECT_TRUE(game.RunUntilGameMain(5.f));
        EXPECT_FALSE(game.StartupFailed());
        const auto errors = game.StartupErrors();
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                [](const std::string& e) { return e.find("loading panel") != std::string::npos; }));
    }
    reset();
    {
        frameworktest::ContentCopy content(frameworktest::fixtureContent(), "Assets/GameMain/DataTables/Staff.txt",
                                           nullptr);
        GF::GameLauncher game(settings(content.root()));
        EXPECT_FALSE(game.RunUntilGameMain(5.f));
        EXPECT_TRUE(game.StartupFailed());
        EXPECT_FALSE(game.Engine().time().time() > 1.0) << "the run stops as soon as start-up fails";
    }
}
