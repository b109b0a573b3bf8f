#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/Facade.h"
#include "framework/ui/EUITYPE.h"
#include "minigames/MinigamesTypes.h"
#include "minigames/driving/CarControl.h"
#include "minigames/driving/GameControl.h"
#include "minigames/driving/ShakeCamera.h"
#include "minigames/driving/SteeringWheel.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace drivingtest {

// The driving root as GameMain holds it (controller, GameTrans, camera rig) over the fixture
// levels of tests/fixtures/minigames/driving (or another content root), one physics step per tick, with the panels the
// controller opens and the HUD's life refreshes recorded instead of shown.
class DrivingFixture : public testsupport::EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    // The fixture levels by default; the shipped content for tests of the shipped levels.
    explicit DrivingFixture(const char* contentRoot = DS_FIXTURES_DIR "/minigames/driving")
    {
        engine.reset();
        GF::MVC::Facade::ResetForTests();
        engine::EngineSettings s = settings();
        s.frameStep = kStep;
        s.platform.contentRoot = contentRoot;
        engine = std::make_unique<engine::Engine>(s);
        engine->platform().setClock(std::make_unique<engine::ManualClock>(engine::ScopedPlatform::startTime()));
        registerMinigamesTypes(engine::TypeRegistry::instance());
        AssetManager::ResetForTests();
        AssetManager::Instance().Init();
        GameControl::panelOpener = [this](EUITYPE panel) { opened.push_back(panel); };
        GameControl::onLivesChanged = [this] { ++livesRefreshed; };

        root = &scene().createObject("MiniGame");
        root->setActive(false);
        control = &root->addComponent<GameControl>();
        trans = &scene().createObject("GameTrans", root);
        control->GameTrans = trans;
        rig = &scene().createObject("CameraRig", root);
        rig->transform().setPosition({0.f, 8.f, -6.f});
        engine::GameObject& camera = scene().createObject("Main Camera", rig);
        camera.addComponent<engine::Camera>();
        camera.addComponent<ShakeCamera>();
    }
    ~DrivingFixture() override
    {
        SteeringWheel::axis = 0.f;
        GameControl::panelOpener = nullptr;
        GameControl::onLivesChanged = nullptr;
        engine.reset();
        AssetManager::ResetForTests();
        GF::MVC::Facade::ResetForTests();
    }

    // Builds fixture level lv<n> the way the game does: the root switched on, or a replay.
    void Load(int n)
    {
        control->curLevel = n;
        if (root->activeSelf())
            control->LoadMap();
        else
            root->setActive(true);
        step(1);
        ASSERT_TRUE(control->objLv) << "lv" << n;
    }
    void step(int n)
    {
        for (int i = 0; i < n; ++i) engine->tick(kStep);
    }
    void seconds(float s) { step(static_cast<int>(s / kStep + 0.5f)); }

    engine::GameObject& carObject() { return *control->objLv->find("Car"); }
    CarControl& car() { return *carObject().getComponent<CarControl>(); }
    engine::GameObject& course(const std::string& path) { return *control->objLv->find("Course/" + path); }
    // Puts the car at (x, z) facing +z; contacts are seen in the next physics step.
    void place(float x, float z)
    {
        carObject().transform().setPosition({x, 0.f, z});
        step(1);
    }
    int opens(EUITYPE panel) const { return static_cast<int>(std::count(opened.begin(), opened.end(), panel)); }
    int vibrations() { return engine->platform().device().vibrationCount(); }

    engine::GameObject* root = nullptr;
    engine::GameObject* trans = nullptr;
    engine::GameObject* rig = nullptr;
    GameControl* control = nullptr;
    std::vector<EUITYPE> opened;
    int livesRefreshed = 0;
};

}  // namespace drivingtest
