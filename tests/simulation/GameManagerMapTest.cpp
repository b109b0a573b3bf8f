#include "simulation/FacilityFixture.h"

#include "data/DataManager.h"
#include "data/IDataManagerHost.h"
#include "engine/core/Template.h"
#include "engine/camera/Camera.h"
#include "engine/time/TransformTweens.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "simulation/student/Student.h"

namespace {

// The game manager as the change-scene procedure drives it, on the fixture school's map tree
// (map1/Map1) for maps 1 and 3; map 2 names a tree the content lacks.
class MapEntryTest : public simtest::FacilityTest {
protected:
    MapEntryTest()
    {
        const auto tree = AssetManager::Instance().LoadAsset<engine::Template>("map1", "Map1");
        manager->objMaps.resize(3);
        manager->objMaps[0].assign("map1/Map1", tree);
        manager->objMaps[1].assign("map2/Map2", nullptr);
        manager->objMaps[2].assign("map1/Map1", tree);
        manager->objMiniGame = &scene().createObject("MiniGame");
        manager->objMiniGame3 = &scene().createObject("MiniGame3");
        manager->objMiniGame->setActive(false);
        manager->objMiniGame3->setActive(false);
        GameManager::startStudents = [this](GameManager&, bool restore) { starts.push_back(restore); };
    }
    ~MapEntryTest() override
    {
        GameManager::startStudents = &GameManager::StartStudentsOf;
        GameManager::ShowNpcEvent = nullptr;
        GF::DataManager::Instance().findDatas = {};
    }

    // What the change-scene procedure does: save the map left, set the index, enter.
    void enter(int index, int defaultExp = 72)
    {
        if (entered) manager->SaveData();
        entered = true;
        MyClient::SceneIndex = index;
        manager->SetDefaultExp(defaultExp);
        manager->Reload();
    }
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }

    Student& student(const std::string& id)
    {
        Student& s = scene().createObject(id, manager->objCurMap.get()).addComponent<Student>();
        s.data.Id = id;
        return s;
    }

    bool entered = false;
    std::vector<bool> starts;
};

TEST_F(MapEntryTest, OldTreeGoesAtTheEndOfTheFrameAndPlayBeginsOnlyWithGuide)
{
    enter(0, 10);
    frames(2);
    engine::Ref<engine::GameObject> first = manager->objCurMap;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Map1(Clone)");
    EXPECT_EQ(first->parent(), nullptr);
    ASSERT_TRUE(manager->objCamera);
    EXPECT_EQ(manager->objCamera->name(), "Camera");
    // The first start: the tutorial calls Begin itself.
    EXPECT_FALSE(prefs().hasKey("GUIDE"));
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(manager->TotalExp, 0);

    prefs().setInt("GUIDE", 1);
    enter(2, 10);
    // Within the frame of the entry the old tree still stands.
    EXPECT_TRUE(first);
    frames(1);
    EXPECT_FALSE(first);
    frames(1);
    ASSERT_TRUE(manager->objCurMap);
    EXPECT_NE(manager->objCurMap.get(), first.get());
    EXPECT_EQ(GF::Map::Instance->gameObject().name(), "Map1(Clone)");
    EXPECT_EQ(starts, std::vector<bool>{true});

    // 3 buildings x 20 + levels of the equipment (3+3, 3+3+2+1, 1) = 76; built: the office (20)
    // plus the equipment levels now on the map.
    EXPECT_EQ(manager->TotalExp, 76 - 10);
    int levels = 0;
    for (const auto& e : GF::Map::Instance->Equipments) levels += e->Level;
    EXPECT_EQ(manager->curExp, 20 + levels - 10);
}

TEST_F(MapEntryTest, AMapWithoutATreeIsALoggedErrorAndNothingElse)
{
    prefs().setInt("GUIDE", 1);
    enter(0);
    frames(2);
    engine::Ref<engine::GameObject> first = manager->objCurMap;
    starts.clear();
    for (int index : {1, 5}) {
        engine::LogCapture log;
        enter(index);
        frames(3);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "objMaps[" + std::to_string(index) + "]")) << index;
        EXPECT_FALSE(manager->objCurMap);
        EXPECT_TRUE(starts.empty());
    }
    EXPECT_FALSE(first);
    // The next good entry builds as usual.
    enter(0);
    frames(2);
    EXPECT_TRUE(manager->objCurMap);
    EXPECT_EQ(starts.size(), 1u);
}

// A save on pause while the map changes: the students listed are the map left's; they are
// never written under the new map's keys, nor read once their tree is gone.
TEST_F(MapEntryTest, ASaveOnPauseDuringAMapChangeKeepsEachMapsStudents)
{
    prefs().setInt("GUIDE", 1);
    prefs().setString("Map3StudentData", R"({"Data":[{"Id":"map3"}]})");
    enter(0);
    frames(2);
    manager->Students.emplace_back(&student("old"));

    enter(2);
    EXPECT_NE(prefs().getString("Map1StudentData").find("\"old\""), std::string::npos);
    engine->pause(true);  // before the old tree goes
    EXPECT_EQ(prefs().getString("Map3StudentData"), R"({"Data":[{"Id":"map3"}]})");
    frames(1);  // the old tree is gone, the new one not yet begun
    EXPECT_TRUE(manager->Students.empty());
    engine->pause(true);
    EXPECT_EQ(prefs().getString("Map3StudentData"), R"({"Data":[{"Id":"map3"}]})");
    frames(1);
    ASSERT_EQ(starts.size(), 2u);
    engine->pause(true);  // Begin has run: the list the restore fills is this map's
    EXPECT_EQ(prefs().getString("Map3StudentData"), R"({"Data":[]})");

    // With the tree gone under the lists (the end of the run), a pause writes no list.
    manager->Students.emplace_back(&student("new"));
    prefs().setString("Map3StudentData", "kept");
    scene().destroy(*manager->objCurMap);
    frames(1);
    engine->pause(true);
    EXPECT_EQ(prefs().getString("Map3StudentData"), "kept");
}

// A bus on its way when the map changes goes with the map it came to: its arrival never
// unloads students onto the next map.
TEST_F(MapEntryTest, AMapChangeDuringTheBusEventSendsTheBusAway)
{
    prefs().setInt("GUIDE", 1);
    enter(0);
    frames(2);
    engine::GameObject& bus = scene().createObject("temporaryCar(Clone)", &manager->gameObject());
    engine::Ref<engine::GameObject> busRef = &bus;
    bool arrived = false;
    engine::TransformTweens::moveTo(bus, {0, 0, 10}, 6.f).onComplete([&] { arrived = true; });
    seconds(1.f);
    enter(2);
    seconds(7.f);
    EXPECT_FALSE(busRef);
    EXPECT_FALSE(arrived);
}

// One find-event roll pending whatever the number of map entries: with every roll a hit, one
// event per interval, never one per entry.
TEST_F(MapEntryTest, TheFindEventRollRunsOnceAcrossMapEntries)
{
    GF::FindEvent event;
    event.BuildingId = "M1baomingchu";
    event.EventPos = {{1, 0, 1}};
    GF::DataManager::Instance().findDatas.Map0 = {event};
    GF::DataManager::Instance().findDatas.Items = {GF::FindItemData{}};
    std::vector<float> shown;
    GameManager::ShowNpcEvent = [&](const GF::FindEventData& data) { shown.push_back(data.Gain); };
    prefs().setInt("GUIDE", 1);
    prefs().setInt("Map1StarCount", 2);
    manager->NpcEventPro = 100.f;
    manager->NpcEventInterval = 3.f;
    for (int i = 0; i < 3; ++i) {
        enter(0);
        seconds(1.f);
    }
    seconds(2.5f);
    ASSERT_EQ(shown.size(), 1u);
    // The data manager asked this map for its income.
    EXPECT_FLOAT_EQ(shown[0], static_cast<float>(GF::Map::Instance->GetTotalGain(1)) * 0.5f);
    // The event showing, no roll is pending until the side-bar item arms it again.
    seconds(10.f);
    EXPECT_EQ(shown.size(), 1u);
    manager->BuildNpcEvent();
    manager->BuildNpcEvent();
    seconds(3.5f);
    EXPECT_EQ(shown.size(), 2u);

    // With one star a roll never shows an event and arms the next one itself.
    manager->SetStarCount(1);
    manager->BuildNpcEvent();
    seconds(30.f);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(MapEntryTest, TheDataManagerAsksTheLoadedMapAndNothingOnceItIsGone)
{
    const GF::IDataManagerHost* host = GF::DataManager::Instance().Host();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->BuildingLevel("M1baomingchu"), std::nullopt);
    EXPECT_EQ(host->GetTotalGain(), 0.f);

    prefs().setInt("M1kemu2", 1);
    enter(0);
    frames(2);
    host = GF::DataManager::Instance().Host();
    EXPECT_EQ(host->BuildingLevel("M1baomingchu"), 1);
    EXPECT_EQ(host->BuildingLevel("M1kemu2"), 1);
    EXPECT_EQ(host->BuildingLevel("M1weixiuchang"), 0);
    EXPECT_EQ(host->BuildingLevel("M2kemu1"), std::nullopt);
    EXPECT_GT(host->GetTotalGain(), 0.f);
    EXPECT_FLOAT_EQ(host->GetTotalGain(), static_cast<float>(GF::Map::Instance->GetTotalGain(1)));
    EXPECT_EQ(host->SceneIndex(), 0);

    enter(1);  // no tree for map 2: the old one goes and none comes
    frames(2);
    EXPECT_EQ(host->BuildingLevel("M1baomingchu"), std::nullopt);
    EXPECT_EQ(host->GetTotalGain(), 0.f);
    EXPECT_EQ(host->SceneIndex(), 1);
}

// The speed-up comes back after a mini-game only while it still runs; the map camera is off
// from the frame after the entry until 0.5 s after the return.
TEST_F(MapEntryTest, MiniGameSwitchKeepsTheMapAndItsSpeed)
{
    prefs().setInt("GUIDE", 1);
    enter(0);
    frames(2);
    engine::Time& time = engine->time();
    struct Case {
        bool speedUpEndsDuringTheGame;
        float scaleOnReturn;
    };
    for (const Case c : {Case{false, 2.f}, Case{true, 1.f}}) {
        GF::MVC::Facade::getInstance()->SendNotification("MSG_SpeedUp", true);
        time.setTimeScale(2.f);
        manager->PlayMiniGame(4, 1004, 1);
        EXPECT_EQ(time.timeScale(), 1.f);
        EXPECT_EQ(manager->MiniGameLevel, 4);
        EXPECT_EQ(manager->MiniGameRealLevel, 1004);
        EXPECT_TRUE(manager->objCamera->activeSelf());
        frames(2);
        EXPECT_FALSE(manager->objCamera->activeSelf());
        EXPECT_TRUE(manager->objMiniGame->activeSelf());
        EXPECT_FALSE(manager->objMiniGame3->activeSelf());
        if (c.speedUpEndsDuringTheGame) GF::MVC::Facade::getInstance()->SendNotification("MSG_SpeedUp", false);

        manager->Back2Map();
        EXPECT_EQ(time.timeScale(), c.scaleOnReturn);
        time.setTimeScale(1.f);
        seconds(0.4f);
        EXPECT_FALSE(manager->objCamera->activeSelf());
        seconds(0.2f);
        EXPECT_TRUE(manager->objCamera->activeSelf());
        EXPECT_FALSE(manager->objMiniGame->activeSelf());
        // Stored 1 s after the first return, not before.
        EXPECT_EQ(prefs().hasKey("FirstMiniGame"), c.speedUpEndsDuringTheGame);
        seconds(1.f);
        EXPECT_EQ(prefs().getInt("FirstMiniGame"), 1);
    }
}

// The return's switch-back 0.5 s later never lands in a mini-game entered before it fires.
TEST_F(MapEntryTest, TheReturnSwitchDoesNotFireIntoTheNextMiniGame)
{
    prefs().setInt("GUIDE", 1);
    enter(0);
    frames(2);
    manager->PlayMiniGame(1, 1, 1);
    frames(2);
    manager->Back2Map();
    seconds(0.2f);
    manager->PlayMiniGame(2, 2, 3);
    seconds(1.f);
    EXPECT_FALSE(manager->objCamera->activeSelf());
    EXPECT_TRUE(manager->objMiniGame3->activeSelf());
    EXPECT_FALSE(manager->objMiniGame->activeSelf());
}

TEST_F(MapEntryTest, GetRewardPaysTheWonDiamondsOnce)
{
    struct Case {
        int initType;
        bool success;
        int diamonds;
        float paid;
    };
    for (const Case c : {Case{2, true, 20, 20.f}, Case{0, true, 20, 0.f}, Case{2, false, 20, 0.f}}) {
        manager->SetDiamond(5.f);
        MyClient::InitType = c.initType;
        MyClient::GameSuccess = c.success;
        MyClient::Diamond = c.diamonds;
        manager->GetReward();
        manager->GetReward();
        EXPECT_EQ(manager->Diamond(), 5.f + c.paid) << c.initType << c.success;
        EXPECT_EQ(MyClient::Diamond, c.paid > 0.f ? 0 : c.diamonds);
    }
    EXPECT_EQ(MyClient::InitType, 0);
}

// A tutorial step opens only once the screen is free: never before 0.5 s, not while a
// mini-game runs, not before the god-of-wealth panel open at the call has closed.
TEST_F(MapEntryTest, ShowGuideWaitsForAFreeScreen)
{
    engine::TypeRegistry::addRegistrar(&registerUiFrameworkTypes);
    {
        engine::Scene::Batch batch(scene());
        engine::GameObject& root = scene().createObject("UIRoot");
        scene().createObject("UICamera", &root).addComponent<engine::Camera>();
        for (const char* layer : {"MainRoot", "MiddleRoot", "TipRoot"}) scene().createObject(layer, &root);
        root.addComponent<UIRoot>();
        root.addComponent<UIManager>();
    }
    UIManager& ui = *UIManager::Instance;
    const auto guideOpen = [&] { return ui.GetUI(EUITYPE::UIGuide) != nullptr; };

    manager->ShowGuide(3, nullptr);
    seconds(0.4f);
    EXPECT_FALSE(guideOpen());
    seconds(0.2f);
    EXPECT_TRUE(guideOpen());
    EXPECT_TRUE(manager->IsInGuide);
    ui.CloseUI(EUITYPE::UIGuide);
    frames(1);

    manager->objMiniGame3->setActive(true);
    manager->ShowGuide(12, nullptr);
    seconds(1.f);
    EXPECT_FALSE(guideOpen());
    manager->objMiniGame3->setActive(false);
    frames(2);
    EXPECT_TRUE(guideOpen());
    ui.CloseUI(EUITYPE::UIGuide);
    frames(1);

    ui.OpenUI(EUITYPE::UIGodMan);
    manager->ShowGuide(50, nullptr);
    seconds(2.f);
    EXPECT_FALSE(guideOpen());
    ui.CloseUI(EUITYPE::UIGodMan);
    frames(2);
    EXPECT_TRUE(guideOpen());
}

TEST_F(MapEntryTest, TheCallbackListsCallEverySubscriberInOrder)
{
    std::vector<std::string> calls;
    engine::GameObject& car = scene().createObject("car");
    manager->DoRepair.push_back([&](engine::GameObject* o) { calls.push_back("do1:" + o->name()); });
    manager->DoRepair.push_back([&](engine::GameObject* o) { calls.push_back("do2:" + o->name()); });
    manager->Repaird.push_back([&](engine::GameObject* o) { calls.push_back("done:" + o->name()); });
    // A subscriber leaving while the list is raised.
    manager->SpeedUpShow.push_back([&] {
        calls.push_back("speed");
        manager->SpeedUpShow.clear();
    });
    manager->DoRepairAction(&car);
    manager->RepairdAction(&car);
    manager->ShowSpeedUpItem();
    manager->ShowSpeedUpItem();
    EXPECT_EQ(calls, (std::vector<std::string>{"do1:car", "do2:car", "done:car", "speed"}));
}

}  // namespace
