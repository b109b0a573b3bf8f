/*
 * Drives the whole game through its launcher, from settings to the main procedure, and looks at
 * what is left once the launcher is destroyed. The fixture supplies settings with a save folder of
 * its own and clears the static state that launchers share. Making a launcher already builds the
 * launch scene; running it then ends when the main procedure is reached, start-up fails or the
 * time limit passes. Failure cases run on a copy of the content with one file removed or replaced.
 */
#include "framework/FrameworkFixture.h"

#include "engine/core/Scene.h"
#include "engine/media/AudioSource.h"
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
        // Process id and test name keep runs side by side from sharing a save. The extra "save"
        // level makes the unique folder the parent, which is what the destructor removes.
        m_saveFolder = fs::temp_directory_path() /
                       ("fwlaunch-" + std::to_string(::getpid()) + "-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
                       "save";
    }
    ~GameLauncherTest() override
    {
        reset();
        // With an error code, a removal that fails is reported here and not thrown out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(m_saveFolder.parent_path(), ec);
    }
    // Clears run state and assets that are kept in statics, so it is needed before and after a
    // test and also between two launchers in the same test.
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
        // The block ends the launcher's life before the checks below, because the save is written
        // while it is destroyed.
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
        // Changed from the starting map's 0 just before the end, so a stored 1 has to come from
        // the save on destruction.
        MyClient::SceneIndex = 1;
    }
    EXPECT_EQ(GF::ProcedureChangeScene::MapHost(), nullptr);
    // Opened afresh from the file, which proves the values reached the disk and not just memory.
    const auto saved = engine::Prefs::open(m_saveFolder / "prefs.db");
    EXPECT_EQ(saved->getInt("SceneId"), 1);
    EXPECT_EQ(saved->getInt("GameDay"), 1);
}

TEST_F(GameLauncherTest, EntersTheMapThroughTheGivenHost)
{
    // Declared outside the block so that it outlives the launcher, which is given a pointer to it.
    frameworktest::FakeMapHost host;
    {
        GF::GameLauncher game(settings(), &host);
        ASSERT_TRUE(game.RunUntilGameMain(5.f));
        // A first entry has no earlier map, so no save call comes before the default exp of 72 and
        // the reload of index 0.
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
        // Unlike the loading panel above, this data table is one that start-up cannot do without.
        frameworktest::ContentCopy content(frameworktest::fixtureContent(), "Assets/GameMain/DataTables/Staff.txt",
                                           nullptr);
        GF::GameLauncher game(settings(content.root()));
        EXPECT_FALSE(game.RunUntilGameMain(5.f));
        EXPECT_TRUE(game.StartupFailed());
        // Far below the limit of 5 s, so the run must have ended on the failure and not on the
        // time-out.
        EXPECT_FALSE(game.Engine().time().time() > 1.0) << "the run stops as soon as start-up fails";
    }
}

TEST_F(GameLauncherTest, TheLaunchSceneIsTheContentsTemplate)
{
    GF::GameLauncher game(settings());
    engine::Scene& scene = game.Engine().scene();
    std::vector<std::string> roots;
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (scene.root(i)) roots.push_back(scene.root(i)->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"GameFramework", "MyClient", "UIRoot", "AudioManager", "ThinkingSDK",
                                               "GameManager", "MiniGame", "MiniGame3"}));
    // References between the scene's parts are set from the template.
    ASSERT_NE(AudioManager::Instance.get(), nullptr);
    // Compares addresses: the field must point at the very component under the named object, not
    // at one like it.
    EXPECT_EQ(AudioManager::Instance->bgmSource.get(),
              scene.find("AudioManager/BGM")->getComponent<engine::AudioSource>());
    EXPECT_EQ(AudioManager::Instance->bgmSource->group, "BGM");
    EXPECT_EQ(AudioManager::Instance->soundSource.get(),
              scene.find("AudioManager/SFX")->getComponent<engine::AudioSource>());
    EXPECT_EQ(UIManager::Instance->UIRoot.get(), scene.find("UIRoot")->getComponent<::UIRoot>());
    // The mini-game roots wait switched off until a mini-game starts.
    for (const char* name : {"MiniGame", "MiniGame3"}) {
        const auto it = std::find(roots.begin(), roots.end(), name);
        ASSERT_NE(it, roots.end());
        // The offset in roots serves as the root index, which relies on roots having an entry for
        // each index.
        EXPECT_FALSE(scene.root(static_cast<std::size_t>(it - roots.begin()))->activeSelf()) << name;
    }
    ASSERT_TRUE(game.RunUntilGameMain(5.f));
}

TEST_F(GameLauncherTest, TheShippedContentLaunchesFromItsOwnScene)
{
    GF::GameLauncher game(settings(DS_CONTENT_DIR));
    EXPECT_TRUE(game.RunUntilGameMain(10.f));
    for (const std::string& e : game.StartupErrors()) EXPECT_EQ(e.find("launch scene"), std::string::npos) << e;
}

TEST_F(GameLauncherTest, ALaunchSceneThatCannotBeMadeStopsStartUpNamingTheAsset)
{
    struct Case {
        const char* what;
        const char* text;  // null: the file is removed
        const char* expected;
    };
    // Three ways in which making the scene can fail: the file is not there, it parses but holds no
    // GameEntry, or it names a behaviour type that is not known.
    const std::vector<Case> cases = {
        {"missing", nullptr, "template 'other/GameMain' is missing from the content"},
        {"without the framework entry", R"({"name": "GameMain", "children": [{"name": "MyClient"}]})",
         "template 'other/GameMain' has no GameEntry"},
        {"naming an unknown behaviour", R"({"name": "GameMain", "behaviours": [{"type": "NoSuchManager"}]})",
         "unknown behaviour type 'NoSuchManager'"},
    };
    for (const Case& c : cases) {
        reset();
        frameworktest::ContentCopy content(frameworktest::fixtureContent(),
                                           "AssetBundle/Android/other/GameMain.template.json", c.text);
        GF::GameLauncher game(settings(content.root()));
        EXPECT_FALSE(game.RunUntilGameMain(5.f)) << c.what;
        EXPECT_TRUE(game.StartupFailed()) << c.what;
        EXPECT_EQ(game.Engine().time().time(), 0.0) << c.what << ": the run stops before its first frame";
        const auto errors = game.StartupErrors();
        // Has to stop here when empty, as front() below needs an element.
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << c.what << ": " << errors.front();
        EXPECT_NE(errors.front().find("GameMain.template.json"), std::string::npos) << errors.front();
    }
}
