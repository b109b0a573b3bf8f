/*
 * Builds a small school on a headless engine so that simulation tests can run the map, building
 * and equipment code frame by frame. The constructor clears static state, creates the engine,
 * loads the tables and adds the manager and a recorder of notifications; the destructor takes this
 * down in turn. A test that needs the buildings calls school() first, ticks with frames() and then
 * reaches them through office(), course() and garage().
 */
#pragma once

#include "data/DataTableExtension.h"
#include "engine/app/DataTableComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/LogCapture.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Controller.h"
#include "framework/bus/Facade.h"
#include "framework/bus/INotification.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/AssetUtility.h"
#include "framework/procedures/GameEntry.h"
#include "simulation/GameManager.h"
#include "simulation/SimulationTypes.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace simtest {

// Records every notification it is told about as "name" or "name:body".
class Recorder : public GF::MVC::ComponentEx {
public:
    explicit Recorder(std::vector<std::string> names) : names(std::move(names)) {}
    std::vector<std::string> ListNotificationInterests() override { return names; }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        // A null body leaves the bare name; a body that prints as 5 gives "MSG_AddExp:5".
        heard.push_back(n.Body().isNull() ? n.Name() : n.Name() + ":" + n.Body().ToString());
    }
    std::vector<std::string> names;
    std::vector<std::string> heard;
};

// A headless engine on the small school of tests/fixtures/simulation: its four tables behind
// the framework's data-table service, its bundles, a game manager on map 1 and an empty bus.
class FacilityTest : public ::testing::Test {
protected:
    FacilityTest()
    {
        // Static state outlives a test, and tests run in one process share it, so it is cleared
        // before anything is built on it.
        resetBus();
        MyClient::ResetStaticsForTests();
        engine::EngineSettings settings;
        // Each tick is 1/30 s of game time, so tests turn seconds into frames by multiplying by
        // 30; the fixed seed below keeps random draws the same from run to run.
        settings.frameStep = 1.f / 30.f;
        settings.platform.seed = 1;
        settings.platform.contentRoot = DS_FIXTURES_DIR "/simulation";
        engine = std::make_unique<engine::Engine>(settings);
        registerSimulationTypes(engine::TypeRegistry::instance());
        AssetManager::ResetForTests();
        AssetManager::Instance().Init();

        auto& tables = scene().createObject("Tables").addComponent<engine::DataTableComponent>();
        GF::GameEntry::DataTable = &tables;
        for (const char* name : {"Building", "Equipment", "Staff", "StaffBuff"})
            GF::DataTableExtension::LoadDataTable(tables.Store(), name, GF::AssetUtility::GetDataTableAsset(name), nullptr);

        manager = &scene().createObject("GameManager").addComponent<GameManager>();
        recorder = &scene().createObject("Recorder").addComponent<Recorder>(std::vector<std::string>{
            "MSG_AddExp", "MSG_BuildEquipment", "MSG_UpdateTaskMsg", "MSG_EnableExam", "MSG_CarBreak"});
    }
    ~FacilityTest() override
    {
        // The engine goes first, so components destroyed with it still find the bus and the asset
        // manager. The table component dies with its scene, so the pointer to it is cleared next.
        engine.reset();
        GF::GameEntry::DataTable = nullptr;
        AssetManager::ResetForTests();
        MyClient::ResetStaticsForTests();
        resetBus();
    }

    static void resetBus()
    {
        GF::MVC::Facade::ResetForTests();
        GF::MVC::Controller::ResetForTests();
        GF::MVC::ComponentEx::g_MediatorCount = 0;
    }

    engine::Scene& scene() { return engine->scene(); }
    engine::Prefs& prefs() { return engine->platform().prefs(); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) engine->tick();
    }

    // A building object: its two looks, then one equipment object per name, each with `models`
    // level models.
    engine::GameObject& building(engine::GameObject& map, const std::string& name,
                                 std::initializer_list<const char*> equipment, int models = 3)
    {
        // The two looks come before the equipment among the children, and each component is added
        // once its own children exist, so that it can find them when it wakes.
        engine::GameObject& b = scene().createObject(name, &map);
        scene().createObject("unbuilt", &b);
        scene().createObject("built", &b);
        for (const char* e : equipment) {
            engine::GameObject& o = scene().createObject(e, &b);
            for (int level = 1; level <= models; ++level) scene().createObject("lv" + std::to_string(level), &o);
            o.addComponent<GF::Equipment>();
        }
        b.addComponent<GF::Building>();
        return b;
    }

    // The fixture school as a map tree, entered as the game does: the state first, then the
    // map wakes and sets every building up.
    GF::Map& school()
    {
        manager->InitData();
        // The batch stays open until the function returns, when the tree is whole and
        // map.Buildings is filled, so the map does not wake on a partial list.
        engine::Scene::Batch batch(scene());
        engine::GameObject& root = scene().createObject("Map1");
        for (engine::GameObject* b : {&building(root, "M1baomingchu", {"Desk", "Desk"}),
                                      &building(root, "M1kemu2", {"Car", "Car", "Road", "Lamp"}),
                                      &building(root, "M1weixiuchang", {"Lift"}, 1)})
            buildings.push_back(b->getComponent<GF::Building>());
        GF::Map& map = root.addComponent<GF::Map>();
        for (GF::Building* b : buildings) map.Buildings.emplace_back(b);
        return map;
    }

    // The positions follow the order in school(). at() throws until school() has run, and a second
    // school() would append to the list and leave these on the first three.
    GF::Building& office() { return *buildings.at(0); }
    GF::Building& course() { return *buildings.at(1); }
    GF::Building& garage() { return *buildings.at(2); }
    GF::Equipment& equipmentOf(GF::Building& b, std::size_t i) { return *b.Equipments.at(i); }

    // Owns the scene, and with it everything the raw pointers below refer to; they dangle once the
    // destructor resets it.
    std::unique_ptr<engine::Engine> engine;
    GameManager* manager = nullptr;
    Recorder* recorder = nullptr;
    std::vector<GF::Building*> buildings;
};

}  // namespace simtest
