// The shipped map trees entered the way the game enters a map: the tables behind the
// data-table service, a game manager, then the tree, whose map sets every building up.
#include "app/GameTypes.h"
#include "data/DRBuilding.h"
#include "data/DataTableExtension.h"
#include "engine/app/DataTableComponent.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/LogCapture.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/AssetUtility.h"
#include "framework/procedures/GameEntry.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Loads a real map tree into a bare engine, with no interface or launch sequence, and checks it
// after one frame of play. The constructor builds the world in dependency order: cleared statics,
// engine, type registration, asset manager, data tables, then the game manager. The test body
// calls InitData before the tree is instantiated. It then compares the map, its buildings and
// their equipment with each other and with the tables, and sends one character across the
// navigation graph. The bus, client and asset statics outlive a test, so both ends of the fixture
// reset them.
class MapTreesTest : public ::testing::TestWithParam<int> {
protected:
    MapTreesTest()
    {
        // Statics are cleared before the engine exists, so nothing registered by an earlier test
        // in the same process reaches this one.
        ResetBus();
        MyClient::ResetStaticsForTests();
        engine::EngineSettings settings;
        settings.frameStep = 1.f / 30.f;
        settings.platform.seed = 1;
        settings.platform.contentRoot = DS_CONTENT_DIR;
        engine = std::make_unique<engine::Engine>(settings);
        app::RegisterGameTypes();
        AssetManager::ResetForTests();
        AssetManager::Instance().Init();
        auto& tables = engine->scene().createObject("Tables").addComponent<engine::DataTableComponent>();
        GF::GameEntry::DataTable = &tables;
        // The rows must be in the store before the tree is set up, because a building's Data is
        // compared with its equipment row further down.
        for (const char* name : {"Building", "Equipment", "Staff", "StaffBuff"})
            GF::DataTableExtension::LoadDataTable(tables.Store(), name, GF::AssetUtility::GetDataTableAsset(name), nullptr);
        manager = &engine->scene().createObject("GameManager").addComponent<GameManager>();
    }
    ~MapTreesTest() override
    {
        // The engine goes first, so whatever its scene does while being destroyed still finds the
        // table pointer and the asset manager. The table component dies with the scene, which is
        // why the pointer to it is cleared straight after.
        engine.reset();
        GF::GameEntry::DataTable = nullptr;
        AssetManager::ResetForTests();
        MyClient::ResetStaticsForTests();
        ResetBus();
    }
    static void ResetBus()
    {
        GF::MVC::Facade::ResetForTests();
        GF::MVC::Controller::ResetForTests();
        GF::MVC::ComponentEx::g_MediatorCount = 0;
    }

    std::unique_ptr<engine::Engine> engine;
    // Owned by the engine's scene, so it dangles once the engine is reset.
    GameManager* manager = nullptr;
};

TEST_P(MapTreesTest, EveryBuildingAndEquipmentIsSetUpAndAStudentWalksToTheRegistration)
{
    const int map = GetParam();
    const std::string name = "Map" + std::to_string(map);
    // Capturing starts before InitData, so the error check below covers data loading,
    // instantiation and the first tick.
    engine::LogCapture log;
    manager->InitData();
    auto tree = engine::AssetBundleManager::current().loadTemplate("map" + std::to_string(map), name);
    ASSERT_TRUE(tree);
    engine::GameObject& root = tree->instantiate(engine->scene());
    engine->tick();

    GF::Map* facilities = root.getComponent<GF::Map>();
    ASSERT_NE(facilities, nullptr);
    EXPECT_EQ(GF::Map::Instance.get(), facilities);
    std::size_t equipment = 0;
    for (const auto& ref : facilities->Buildings) {
        const GF::Building* building = ref.get();
        ASSERT_NE(building, nullptr);
        // Fatal on purpose: the next line dereferences Data, which needs a building that has been
        // set up.
        ASSERT_TRUE(building->IsInitialised()) << building->gameObject().name();
        EXPECT_EQ(building->Equipments.size(), building->Data->Equipment().Equipments.size());
        for (const auto& e : building->Equipments) EXPECT_FALSE(e->GUID.empty()) << e->gameObject().name();
        equipment += building->Equipments.size();
        // Exactly one look shows.
        EXPECT_NE(building->gameObject().child(0)->activeSelf(), building->gameObject().child(1)->activeSelf());
    }
    // The map's flat list must be as long as the buildings' lists together: a piece missing from
    // it, or entered twice, changes the count.
    EXPECT_EQ(facilities->Equipments.size(), equipment);
    for (const auto& [level, line] : log.lines())
        EXPECT_NE(level, engine::LogLevel::Error) << line;

    // A passer-by model from the gate to the registration entrance, on the outdoor graph.
    MapPoint* points = MapPoint::Instance.get();
    ASSERT_NE(points, nullptr);
    auto model = engine::AssetBundleManager::current().loadTemplate("character", "xueyuannv1_2");
    ASSERT_TRUE(model);
    engine::GameObject& student =
        model->instantiate(engine->scene(), MapPoint::PositionOf(points->EnterPos, 0), engine::Quaternion{},
                           points->NpcNode.get());
    auto* agent = student.getComponent<engine::NavAgent>();
    ASSERT_NE(agent, nullptr);
    agent->setGraphMask(1);
    agent->setSpeed(12.5f);
    const engine::Vector3 goal = MapPoint::PositionOf(points->RegistrationPos, 0);
    agent->setDestination(goal);
    agent->searchPath();
    // 900 ticks of 1/30 s allow 30 s of game time. A walker that never arrives ends the loop and
    // fails the next check instead of hanging the run.
    for (int i = 0; i < 30 * 30 && !agent->reachedEndOfPath(); ++i) engine->tick();
    EXPECT_TRUE(agent->reachedEndOfPath());
    const engine::Vector3 at = student.transform().position();
    // Height is left out, so only the position on the ground plane has to match the goal.
    EXPECT_NEAR(at.x, goal.x, 0.1f);
    EXPECT_NEAR(at.z, goal.z, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(ThreeMaps, MapTreesTest, ::testing::Values(1, 2, 3));

}  // namespace
