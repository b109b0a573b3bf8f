#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/ScopedPlatform.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/Facade.h"
#include "minigames/MinigamesTypes.h"
#include "minigames/driving/GameControl.h"
#include "minigames/driving/ShakeCamera.h"
#include "minigames/driving/SteeringWheel.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// The full fixture course: goal, stone, traffic light, barrier, bobbing obstacle, pedestrian
// and a parking spot around the car (one that takes only forward sensors, so the circling
// car's rays meet its targets without ever parking).
std::filesystem::path FixtureRoot()
{
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "fixtures" / "minigames" / "driving";
}

// One tick of 0.02 s is one physics step (the car, its contacts) plus the frame around it (the
// sensors' rays, the barrier's watch, the wheels' spin, the light's and walker's timers).
void BM_DrivingCarStep(benchmark::State& state)
{
    GF::MVC::Facade::ResetForTests();
    engine::EngineSettings settings;
    settings.frameStep = 0.02f;
    settings.platform.seed = 1;
    settings.platform.contentRoot = FixtureRoot().string();
    auto engine = std::make_unique<engine::Engine>(settings);
    engine->platform().setClock(std::make_unique<engine::ManualClock>(engine::ScopedPlatform::startTime()));
    registerMinigamesTypes(engine::TypeRegistry::instance());
    AssetManager::ResetForTests();
    AssetManager::Instance().Init();
    GameControl::panelOpener = [](EUITYPE) {};

    engine::Scene& scene = engine->scene();
    engine::GameObject& root = scene.createObject("MiniGame");
    root.setActive(false);
    auto& control = root.addComponent<GameControl>();
    control.GameTrans = &scene.createObject("GameTrans", &root);
    control.curLevel = 907;
    engine::GameObject& camera = scene.createObject("Main Camera", &scene.createObject("CameraRig", &root));
    camera.addComponent<engine::Camera>();
    camera.addComponent<ShakeCamera>();
    root.setActive(true);
    engine->tick(0.02f);

    // Circling slowly on the spot with the sensors live: every part of the step runs, the
    // level never ends.
    control.maxSpeed = 0.1f;
    control.ResponseSpeed = 1.f;
    control.isMove = true;
    control.isCheckRay = true;
    SteeringWheel::axis = 1.f;
    for (int i = 0; i < 100; ++i) engine->tick(0.02f);

    for (auto _ : state) engine->tick(0.02f);
    if (control.LevelOver()) state.SkipWithError("the level ended during the run");

    GameControl::panelOpener = nullptr;
    engine.reset();
    AssetManager::ResetForTests();
    GF::MVC::Facade::ResetForTests();
}
BENCHMARK(BM_DrivingCarStep)->Unit(benchmark::kMicrosecond);

}  // namespace
