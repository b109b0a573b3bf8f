/*
 * Follows the start-up procedures on fixture content up to the main procedure, and the map changes
 * requested from there. The fake host records saves, default exp and reloads in the order they
 * come, and a counter holds how often the end of initialisation was announced. The map change
 * tests first run to the main procedure, clear the host's record, then request a change and step
 * frames.
 */
#include "framework/FrameworkFixture.h"

#include "engine/platform/LogCapture.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/procedures/ProcedureInitResources.h"
#include "framework/procedures/ProcedurePreload.h"
#include "framework/procedures/ProcedureSplash.h"

#include <gtest/gtest.h>

using frameworktest::FrameworkTest;
using namespace GF;

TEST_F(FrameworkTest, FirstStartEntersMapOneWithoutSaving)
{
    buildGame();
    ASSERT_TRUE(runUntilIn<ProcedureGameMain>());
    frames(5);
    EXPECT_EQ(MyClient::SceneIndex, 0);
    EXPECT_EQ(machine().GetData<int>("NextSceneId"), 2);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"exp:72", "reload@0"}));
    EXPECT_EQ(initOver->count, 1);
    EXPECT_FALSE(GameEntry::StartupFailed());
}

TEST_F(FrameworkTest, StoredSceneIdPicksTheMap)
{
    struct Case {
        int stored;
        int sceneId;
        int index;
        int exp;
    };
    // Stored 0, 1 and 2 lead to rows 2, 4 and 5. Values outside that range, here 3 and -1, fall
    // back to row 2 and index 0.
    const std::vector<Case> cases = {{0, 2, 0, 72}, {1, 4, 1, 68}, {2, 5, 2, 70}, {3, 2, 0, 72}, {-1, 2, 0, 72}};
    for (const Case& c : cases) {
        makeEngine();
        host = {};
        // Has to be stored before buildGame, as start-up reads it to choose the map.
        prefs().setInt("SceneId", c.stored);
        buildGame();
        ASSERT_TRUE(runUntilIn<ProcedureGameMain>()) << c.stored;
        EXPECT_EQ(machine().GetData<int>("NextSceneId"), c.sceneId) << c.stored;
        EXPECT_EQ(MyClient::SceneIndex, c.index) << c.stored;
        EXPECT_EQ(host.defaultExp, c.exp) << c.stored;
    }
}

TEST_F(FrameworkTest, MapChangeSavesTheOldMapFirstAndAnnouncesAgain)
{
    buildGame();
    ASSERT_TRUE(runUntilIn<ProcedureGameMain>());
    host.calls.clear();
    GameEntry::Base->SetGameSpeed(2.f);
    ProcedureGameMain::ChangeScene(4);
    ASSERT_TRUE(runUntil([this] { return initOver->count == 2; }));
    // The save still runs under index 0; had the index moved first, the old map would be saved as
    // map 1.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save@0", "exp:68", "reload@1"}));
    EXPECT_EQ(engine->time().timeScale(), 1.f);
    EXPECT_TRUE(machine().IsIn<ProcedureGameMain>());
}

TEST_F(FrameworkTest, LastMapRequestBeforeTheNextFrameWins)
{
    buildGame();
    ASSERT_TRUE(runUntilIn<ProcedureGameMain>());
    host.calls.clear();
    ProcedureGameMain::ChangeScene(4);
    ProcedureGameMain::ChangeScene(5);
    frames(3);
    // Scene 4 leaves no trace: one save of the old map, then the exp and index of row 5.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save@0", "exp:70", "reload@2"}));
    EXPECT_EQ(initOver->count, 2);
}

TEST_F(FrameworkTest, SceneRowWithoutAMapKeepsTheIndexAndEnters)
{
    buildGame();
    ASSERT_TRUE(runUntilIn<ProcedureGameMain>());
    host.calls.clear();
    engine::LogCapture log;
    ProcedureGameMain::ChangeScene(7);
    frames(3);
    // There is no exp call and the reload stays at index 0, as the row gives no new map.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save@0", "reload@0"}));
    EXPECT_EQ(initOver->count, 2);
    EXPECT_TRUE(log.contains("Scene row 7 names no map"));
}

TEST_F(FrameworkTest, MissingSceneRowStopsInTheChangeAndSaysSo)
{
    buildGame();
    ASSERT_TRUE(runUntilIn<ProcedureGameMain>());
    host.calls.clear();
    engine::LogCapture log;
    ProcedureGameMain::ChangeScene(9);
    frames(10);
    EXPECT_TRUE(machine().IsIn<ProcedureChangeScene>());
    // Not even the old map is saved, so the row has to be looked up before the host is called.
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(initOver->count, 1);
    EXPECT_TRUE(log.contains("Assets/GameMain/DataTables/Scene.txt: no row 9"));
    EXPECT_TRUE(GameEntry::StartupFailed());
}

TEST_F(FrameworkTest, EditorResourceModeSkipsTheResourceStart)
{
    for (bool editor : {false, true}) {
        makeEngine();
        buildGame(editor);
        bool sawInitResources = false;
        ASSERT_TRUE(runUntil([&] {
            // Noted while polling, since the machine has left this procedure by the time preload
            // is reached. Procedure is tested for null first because polling can begin before it
            // is set.
            if (GameEntry::Procedure && machine().IsIn<ProcedureInitResources>()) sawInitResources = true;
            return GameEntry::Procedure && machine().IsIn<ProcedurePreload>();
        }));
        EXPECT_EQ(sawInitResources, !editor);
    }
}

TEST_F(FrameworkTest, PreloadReleasesTheClientOnlyAfterEveryAsset)
{
    buildGame();
    ASSERT_TRUE(runUntilIn<ProcedurePreload>());
    const auto& flags = machine().GetProcedure<ProcedurePreload>()->LoadedFlags();
    EXPECT_EQ(flags.size(), 15u);
    EXPECT_TRUE(flags.contains("Assets/GameMain/Configs/DefaultConfig.txt"));
    EXPECT_TRUE(flags.contains("Assets/GameMain/DataTables/Map3BigTask.txt"));
    ASSERT_TRUE(runUntil([] { return MyClient::IsReady; }));
    EXPECT_EQ(GameEntry::Config->GetString("Game.Id"), "DrivingSchool");
}
