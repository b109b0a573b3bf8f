/*
 * Plays the puzzle inside a running engine: levels go into the rules object, swipes move the
 * bulldozer, and the tests read back plates, win flag, panel count, pools and saves. The fixture
 * replaces the base engine with one on the shipped content and builds a small tree by hand; tests
 * then reach the rules and pools through App's static members. A level needs LoadMap, then
 * startGame, then some frames before it is played. Because App, the facade and the asset manager
 * are shared by the whole process, they are reset before and after each test.
 */
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/Facade.h"
#include "minigames/MinigamesTypes.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/BaseScene.h"
#include "minigames/bulldozer/BoardModel.h"
#include "minigames/bulldozer/GameData.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/HouseOne.h"
#include "minigames/bulldozer/HuaKuai.h"
#include "minigames/bulldozer/LevelSolver.h"
#include "minigames/bulldozer/LocalManage.h"
#include "minigames/bulldozer/MapManage.h"
#include "minigames/bulldozer/MyJson.h"
#include "minigames/bulldozer/PlanOne.h"
#include "minigames/bulldozer/PoolManage.h"
#include "minigames/bulldozer/ShiPei.h"
#include "minigames/bulldozer/TouchControl.h"
#include "minigames/bulldozer/TouchTool.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TuiTu::App;

// The puzzle's tree as the scene holds it, on the shipped content, with the win panel's
// opening counted instead of shown.
class BulldozerSceneTest : public testsupport::EngineTest {
protected:
    BulldozerSceneTest()
    {
        // The base class has already made an engine with its own settings. It goes before the
        // statics are reset, so the old scene is not torn down against cleared ones; the
        // destructor keeps the same order.
        engine.reset();
        App::ResetForTests();
        GF::MVC::Facade::ResetForTests();
        engine::EngineSettings s = settings();
        s.platform.contentRoot = DS_CONTENT_DIR;
        engine = std::make_unique<engine::Engine>(s);
        // Time comes from a clock with a fixed start, so what the game reads as the time does not
        // depend on the machine.
        engine->platform().setClock(std::make_unique<engine::ManualClock>(engine::ScopedPlatform::startTime()));
        // Registered before a template is instantiated, as components in a template are created
        // through the registry.
        registerMinigamesTypes(engine::TypeRegistry::instance());
        AssetManager::ResetForTests();
        AssetManager::Instance().Init();

        root = &scene().createObject("TuiTu");
        root->addComponent<TuiTu::BaseScene>();
        engine::GameObject& map = scene().createObject("Map", root);
        auto& board = map.addComponent<TuiTu::MapManage>();
        house = &scene().createObject("House", &map).addComponent<TuiTu::HouseOne>();
        // Set by hand because this tree is not built from a template that would fill the
        // reference.
        board.house = house;
        frames(2);  // the entry's own load: no hub level, an empty board
        // The hook captures the fixture. That holds because the destructor drops the engine, and
        // the scene with it, while panels still exists.
        rules().openResultPanel = [this] { ++panels; };
    }
    ~BulldozerSceneTest() override
    {
        engine.reset();
        App::ResetForTests();
        AssetManager::ResetForTests();
        GF::MVC::Facade::ResetForTests();
    }

    // Needs a live tree that has set App::GameManager; the pointer is followed unchecked.
    TuiTu::GameMgr& rules() { return *App::GameManager; }
    // Null once the level is won, so callers check it before use.
    TuiTu::HuaKuai* car() { return rules().HuaKuai.get(); }

    // Parses against the shipped catalogue, not a test one, so ids and footprints are the game's
    // own. A failed ASSERT leaves just this helper and the test goes on, which is why tests check
    // car() or isWin afterwards.
    void Play(const std::string& level)
    {
        std::string error;
        auto parsed = TuiTu::MapData::Parse(level, TuiTu::MyJson::config, &error);
        ASSERT_TRUE(parsed) << error;
        rules().LoadMap(*parsed);
        rules().startGame();
        frames(15);  // the bulldozer's entrance
    }
    void Swipe(float dx, float dy)
    {
        // Without a bulldozer the frames still run. The 20 frames are enough for a slide on these
        // boards to end, so the next swipe is not ignored.
        if (TuiTu::HuaKuai* c = car()) c->huaKuaiMove(dx, dy, true);
        frames(20);
    }
    // The bulldozer's cell on the board, not its place in the world. It must not be called after a
    // win.
    engine::Vector2 At() { return car()->P; }

    engine::GameObject* root = nullptr;
    TuiTu::HouseOne* house = nullptr;
    int panels = 0;
};

// 3 x 2 plates (rows 2 and 3), a stone at (1, 3), the start at (0, 2): five plates to paint.
const char* kSmall = R"({"setX": 3, "setY": 2, "setZ": 1,
  "arrToolData": [{"id": 1, "x": 0, "y": 2}, {"id": 2, "x": 1, "y": 3}]})";

TEST_F(BulldozerSceneTest, SlidesPaintAndTheLastPlateWins)
{
    Play(kSmall);
    ASSERT_NE(car(), nullptr);
    // The start's plate is painted on placement, so the count begins at 1 of the 5 needed.
    EXPECT_EQ(rules().hasPaint, 1);
    EXPECT_TRUE(house->planAt(0, 2)->hasBePaint);
    EXPECT_FALSE(house->planAt(1, 3)->canMove);

    // Blocked at once: only the model turns.
    engine::GameObject& model = *car()->cubContent;
    // A copy, so that it keeps the old rotation for the comparison after the swipe.
    const engine::Quaternion before = model.transform().rotation();
    Swipe(-1, 0);
    EXPECT_EQ(At(), engine::Vector2(0, 2));
    EXPECT_EQ(rules().hasPaint, 1);
    EXPECT_FALSE(model.transform().rotation() == before);

    Swipe(0, 1);
    EXPECT_EQ(At(), engine::Vector2(0, 3));
    Swipe(1, 0);  // the stone
    EXPECT_EQ(At(), engine::Vector2(0, 3));
    Swipe(0, -1);
    EXPECT_EQ(rules().hasPaint, 2);  // back over a painted plate adds nothing

    // Called directly, without frames between, so the second call arrives while the first slide is
    // running. The slide enters (1, 2) and (2, 2), taking the count from 2 to 4, one short of a
    // win.
    car()->huaKuaiMove(1, 0, true);
    car()->huaKuaiMove(0, 1, true);  // during the slide: ignored
    frames(20);
    EXPECT_EQ(At(), engine::Vector2(2, 2));
    EXPECT_EQ(rules().hasPaint, 4);
    EXPECT_FALSE(rules().isWin);

    // (2, 3) is the fifth plate. The win flag, the removal of the bulldozer and the higher level
    // are there when the slide ends; the panel waits for the wave, hence the further frames.
    Swipe(0, 1);
    EXPECT_TRUE(rules().isWin);
    EXPECT_EQ(car(), nullptr);
    EXPECT_EQ(App::gameData->level, 1);
    frames(60);
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(rules().arrPaintPlan.empty());
}

TEST_F(BulldozerSceneTest, WinsMidSlideAndTheWaveIgnoresPlatesPaintedAfter)
{
    // The fence's second cell lies off the board yet lowers the count: two plates win, the
    // slide from (1, 1) wins on its first step and goes on painting (3, 1).
    Play(R"({"setX": 4, "setY": 1, "setZ": 1,
      "arrToolData": [{"id": 1, "x": 1, "y": 1}, {"id": 4, "x": 0, "y": 1}]})");
    // Kept as a pointer of its own: the win clears the rules' reference while this object goes on
    // sliding. The count is 4 - 2 = 2, so the start and (2, 1) suffice.
    TuiTu::HuaKuai* slider = car();
    ASSERT_NE(slider, nullptr);
    slider->huaKuaiMove(1, 0, true);
    frames(2);
    EXPECT_TRUE(rules().isWin);
    frames(60);
    EXPECT_TRUE(house->planAt(3, 1)->hasBePaint);
    EXPECT_EQ(App::gameData->level, 1);
    // Exactly one panel: the plate painted after the win must not set off a second one.
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(rules().arrPaintPlan.empty());
}

TEST_F(BulldozerSceneTest, OnlyTheStartFreeWinsAtPlacement)
{
    Play(R"({"setX": 2, "setY": 1, "setZ": 1,
      "arrToolData": [{"id": 1, "x": 0, "y": 1}, {"id": 2, "x": 1, "y": 1}]})");
    // Two plates less the stone leave one to paint, and placing the bulldozer paints it, so the
    // win falls inside Play without a swipe.
    EXPECT_TRUE(rules().isWin);
    frames(60);
    EXPECT_EQ(panels, 1);
}

TEST_F(BulldozerSceneTest, LeavingDuringTheWaveOpensNoPanel)
{
    Play(R"({"setX": 2, "setY": 1, "setZ": 1,
      "arrToolData": [{"id": 1, "x": 0, "y": 1}, {"id": 2, "x": 1, "y": 1}]})");
    // Makes sure the win has already happened and its wave is still to finish when the tree is
    // switched off; otherwise the missing panel would prove nothing.
    ASSERT_TRUE(rules().isWin);
    root->setActive(false);
    frames(60);
    EXPECT_EQ(panels, 0);
    EXPECT_FALSE(rules().isGame);
}

TEST_F(BulldozerSceneTest, ASlideCutShortDoesNotLockTheNextLevel)
{
    Play(kSmall);
    // No frames follow, so Hide finds the slide unfinished. The bulldozer may come back from the
    // pool for the next level, and a leftover isMove would make it ignore swipes.
    car()->huaKuaiMove(1, 0, true);
    ASSERT_TRUE(car()->isMove);
    rules().Hide();
    Play(kSmall);
    ASSERT_NE(car(), nullptr);
    EXPECT_FALSE(car()->isMove);
    EXPECT_EQ(rules().hasPaint, 1);
    Swipe(1, 0);
    EXPECT_EQ(At(), engine::Vector2(2, 2));
}

TEST_F(BulldozerSceneTest, TheBoardFitsTheScreen)
{
    struct Case {
        int setX, setY;
        float scale;
    };
    // Five columns keep the scale at 1; seven shrink it to 55 / 60.68, about 0.906. The start
    // stands in the lowest front row, which is y = setY.
    for (const Case c : {Case{5, 7, 1.f}, Case{7, 7, 55.f / (8.2f * 7.4f)}}) {
        Play(R"({"setX": )" + std::to_string(c.setX) + R"(, "setY": )" + std::to_string(c.setY) +
             R"(, "setZ": 1, "arrToolData": [{"id": 1, "x": 0, "y": )" + std::to_string(c.setY) + "}]}");
        EXPECT_FLOAT_EQ(house->transform().localScale().x, c.scale) << c.setX << " x " << c.setY;
        rules().Hide();
    }
}

TEST_F(BulldozerSceneTest, PoolsReuseTheBoardOfTheLastLevel)
{
    Play(kSmall);
    TuiTu::PoolManage& pools = *App::PoolManage;
    const int plates = pools.pool.at("plan").createdCount();
    const int stones = pools.pool.at("shitou").createdCount();
    // All 3 x 2 plates are made, including the one beneath the stone.
    EXPECT_EQ(plates, 6);
    root->setActive(false);  // leaving puts the board away
    rules().LoadMap(*TuiTu::MapData::Parse(kSmall, TuiTu::MyJson::config));
    rules().startGame();
    // The second level is identical and needs the same number of pieces, so an unchanged created
    // count shows that they came out of the pools.
    EXPECT_EQ(pools.pool.at("plan").createdCount(), plates);
    EXPECT_EQ(pools.pool.at("shitou").createdCount(), stones);
    EXPECT_EQ(pools.pool.at("huaKuai").createdCount(), 1);
}

TEST_F(BulldozerSceneTest, AMissingTemplateIsAskedForAgain)
{
    engine::LogCapture log;
    TuiTu::PoolManage& pools = *App::PoolManage;
    EXPECT_EQ(pools.GetTemplateByName(scene(), "nothing", "tuitu"), nullptr);
    // A failed load must leave no pool behind under that name, or a later request would find the
    // empty entry instead of trying the asset again.
    EXPECT_EQ(pools.pool.count("nothing"), 0u);
    EXPECT_EQ(pools.GetTemplateByName(scene(), "nothing", "tuitu"), nullptr);
    EXPECT_TRUE(log.contains("资源错误nothing"));

    engine::GameObject& stray = scene().createObject("stray");
    // An object that came from no pool is reported and left as it is, still active.
    pools.PushTemplateByName(stray);
    EXPECT_TRUE(log.contains("回收失败：stray"));
    EXPECT_TRUE(stray.activeSelf());
}

TEST_F(BulldozerSceneTest, TheSaveRecordSurvivesABrokenStore)
{
    engine::Prefs& prefs = engine->platform().prefs();
    App::gameData->level = 3;
    App::LocalManage->SaveData();
    // A second keeper reads from the store what App's keeper wrote, so the comparison goes through
    // the saved text and not through shared memory.
    TuiTu::LocalManage keeper;
    keeper.Init();
    EXPECT_EQ(keeper.gameData.level, 3);
    EXPECT_DOUBLE_EQ(keeper.gameData.isNextStr, App::gameData->isNextStr);
    EXPECT_GT(keeper.gameData.isNextStr, 0.0);

    engine::LogCapture log;
    // Cut-off text with a wrong type for level. Init falls back to the defaults, level 0 and sound
    // on, and names the key in the log.
    prefs.setString(TuiTu::LocalManage::ID, "{\"level\": \"many\"");
    keeper.Init();
    EXPECT_EQ(keeper.gameData.level, 0);
    EXPECT_TRUE(keeper.gameData.SoundEnabled);
    EXPECT_TRUE(log.contains("TuiTu_LocalData"));
}

TEST_F(BulldozerSceneTest, EveryShippedLevelIsWonWithTheSolversSwipes)
{
    for (int id = 1; id <= 20; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        const auto level = TuiTu::MyJson::ReadLevel(id);
        ASSERT_TRUE(level);
        // The solver works on the level as read from the file, while LoadGame below loads it by id
        // on its own. The model and the scene must agree on the slides for the swipes to win.
        const auto solution = TuiTu::LevelSolver::Solve(TuiTu::BoardModel(*level));
        ASSERT_TRUE(solution.solved);
        // The twenty levels share one fixture, so the count starts again for each.
        panels = 0;
        rules().LoadGame(id);
        rules().startGame();
        frames(15);
        for (const auto& swipe : solution.swipes) {
            // The bulldozer vanishes on a win, so this also fails if the scene counts a win before
            // the solver's last swipe.
            ASSERT_NE(car(), nullptr);
            Swipe(static_cast<float>(swipe.dx), static_cast<float>(swipe.dy));
        }
        EXPECT_TRUE(rules().isWin);
        frames(90);
        EXPECT_EQ(panels, 1);
        rules().Hide();
    }
}

TEST_F(BulldozerSceneTest, SwipesOfTwentyPixelsSlideAndTheReaderLeavesTheEvents)
{
    auto& reader = scene().createObject("Touch", root).addComponent<TuiTu::TouchControl>();
    frames(1);
    // The touch events are static and outlive the reader, so subscriptions are counted here and
    // again after it is destroyed.
    EXPECT_EQ(TuiTu::TouchTool::onMove.SubscriberCount(), 1);
    Play(kSmall);
    rules().interval = 0.f;

    // Calls the touch entry points in the order of a real gesture. The first move stays at the
    // starting point, so the whole distance falls in the second.
    const auto drag = [](engine::Vector3 from, engine::Vector3 to) {
        TuiTu::TouchTool::mouseDown(from, 0);
        TuiTu::TouchTool::mouseMove(from, 0);
        TuiTu::TouchTool::mouseMove(to, 0);
        TuiTu::TouchTool::mouseUp(to, 0);
    };
    drag({100, 100, 0}, {100, 119, 0});  // 19 pixels: nothing
    frames(20);
    EXPECT_EQ(At(), engine::Vector2(0, 2));
    // 20 pixels on both axes: the distance just suffices, and on a tie the vertical direction
    // wins, from (0, 2) to (0, 3).
    drag({100, 100, 0}, {120, 120, 0});  // diagonal: vertical
    frames(20);
    EXPECT_EQ(At(), engine::Vector2(0, 3));

    scene().destroyImmediate(reader);
    EXPECT_EQ(TuiTu::TouchTool::onDown.SubscriberCount(), 0);
    EXPECT_EQ(TuiTu::TouchTool::onMove.SubscriberCount(), 0);
    EXPECT_EQ(TuiTu::TouchTool::onUp.SubscriberCount(), 0);
}

TEST_F(BulldozerSceneTest, TheShippedTreeWidensItsCameraAndBuildsALevel)
{
    // The hand-built tree goes first, so that App's members come from the shipped one.
    scene().destroyImmediate(*root);
    // Set before the tree is instantiated, as the camera takes its view from the screen size when
    // it starts. The size is static, so it is put back before the checks, where a failure could
    // end the test early.
    engine::Canvas::setScreenSize({750.f, 1600.f});
    auto tree = AssetManager::Instance().LoadAsset<engine::Template>("tuitu", "TuiTu");
    ASSERT_TRUE(tree);
    engine::GameObject& game = tree->instantiate(scene());
    game.setActive(true);
    frames(2);
    engine::Canvas::setScreenSize(engine::Canvas::kDefaultScreen);
    // The screen is narrower than 750 x 1334, so the view widens by 1600 / 1334, to about 119.9.
    // At 1080 x 1920 the ratio 0.5625 is slightly wider than 0.5622, and the view stays at 100.
    EXPECT_NEAR(game.findChild("Camera")->getComponent<engine::Camera>()->fieldOfView(),
                (750.f / 1334.f) / (750.f / 1600.f) * 100.f, 1e-3f);
    EXPECT_FLOAT_EQ(TuiTu::ShiPei::AdjustedView(750, 1334, 100, 1080, 1920), 100.f);

    // The new tree brings its own rules object, so the fixture's earlier hook does not apply to
    // it.
    rules().openResultPanel = [this] { ++panels; };
    rules().LoadGame(1);
    rules().startGame();
    auto* board = game.find("Map/House")->getComponent<TuiTu::HouseOne>();
    ASSERT_NE(board, nullptr);
    // size.y is the first row of the front face, so this is the plate in its lower left corner.
    EXPECT_TRUE(board->checkDicPlan(0, static_cast<int>(rules().size.y)));
    EXPECT_NE(car(), nullptr);
    ASSERT_NE(car()->cubContent.get(), nullptr);
    EXPECT_EQ(rules().MapManage.get(), game.find("Map")->getComponent<TuiTu::MapManage>());
}

}  // namespace
