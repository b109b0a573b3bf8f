/*
 * Times one swipe of a solved sliding puzzle by running the real game objects on a small
 * hand-built scene, without the rest of the game. Static state is reset first, then the engine,
 * the assets and the scene are built in that order, and a few frames run before the rules object
 * is used. The solver's answer supplies the swipes, and each timed pass plays one of them and
 * ticks until the board is at rest. When the answer is nearly used up, the level is loaded again
 * with the timer paused.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/ScopedPlatform.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/Facade.h"
#include "minigames/MinigamesTypes.h"
#include "minigames/bulldozer/App.h"
#include "minigames/bulldozer/BaseScene.h"
#include "minigames/bulldozer/BoardModel.h"
#include "minigames/bulldozer/GameMgr.h"
#include "minigames/bulldozer/HouseOne.h"
#include "minigames/bulldozer/HuaKuai.h"
#include "minigames/bulldozer/LevelSolver.h"
#include "minigames/bulldozer/MapManage.h"
#include "minigames/bulldozer/MyJson.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

std::filesystem::path ContentRoot()
{
    if (const char* root = std::getenv("DS_CONTENT_DIR")) return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
}

// The largest shipped level by plates.
int LargestLevel()
{
    // Ids whose level cannot be read are skipped, and level 1 is the answer if none can. The
    // comparison is strict, so of two levels with equal plate counts the lower id stays.
    int best = 1;
    int plates = 0;
    for (int id = 1; id <= 20; ++id)
        if (const auto level = TuiTu::MyJson::ReadLevel(id))
            if (const int n = TuiTu::BoardModel(*level).PlateCount(); n > plates) {
                plates = n;
                best = id;
            }
    return best;
}

// One swipe of the solution on the largest level, from the input to the end of its slide and
// painting wave: every frame it takes, timed together (the wave's own seconds are game time).
void BM_BulldozerMove(benchmark::State& state)
{
    TuiTu::App::ResetForTests();
    GF::MVC::Facade::ResetForTests();
    engine::EngineSettings settings;
    settings.frameStep = 1.f / 30.f;
    settings.platform.seed = 1;
    settings.platform.contentRoot = ContentRoot();
    auto engine = std::make_unique<engine::Engine>(settings);
    engine->platform().setClock(std::make_unique<engine::ManualClock>(engine::ScopedPlatform::startTime()));
    registerMinigamesTypes(engine::TypeRegistry::instance());
    AssetManager::ResetForTests();
    AssetManager::Instance().Init();
    engine::Scene& scene = engine->scene();
    engine::GameObject& root = scene.createObject("TuiTu");
    root.addComponent<TuiTu::BaseScene>();
    engine::GameObject& map = scene.createObject("Map", &root);
    auto& board = map.addComponent<TuiTu::MapManage>();
    board.house = &scene.createObject("House", &map).addComponent<TuiTu::HouseOne>();
    // These frames run before App::GameManager is dereferenced on the next line.
    for (int i = 0; i < 2; ++i) engine->tick();
    TuiTu::GameMgr& rules = *TuiTu::App::GameManager;
    // An empty callback takes the place of the result panel, which this scene does not contain.
    rules.openResultPanel = [] {};

    const int id = LargestLevel();
    const auto level = TuiTu::MyJson::ReadLevel(id);
    const auto answer = TuiTu::LevelSolver::Solve(TuiTu::BoardModel(*level));
    std::size_t next = 0;
    // A swipe is over only when the block exists, has stopped moving and the interval has dropped
    // below zero; testing isMove alone would leave the painting wave out of the measurement.
    auto settled = [&] { return rules.HuaKuai && !rules.HuaKuai->isMove && rules.interval < 0.f; };
    auto restart = [&] {
        rules.LoadMap(*level);
        rules.startGame();
        next = 0;
        // The cap keeps a board that never settles from hanging the run: 600 frames of 1/30 s are
        // 20 s of game time.
        for (int i = 0; i < 600 && !settled(); ++i) engine->tick();
    };
    restart();
    for (auto _ : state) {
        // The restart comes one swipe early, so the swipe that completes the level stays out of
        // the timing. With five swipes, indexes 0 to 3 are played and then the level starts over.
        if (next + 1 >= answer.swipes.size()) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        const auto swipe = answer.swipes[next++];
        rules.HuaKuai->huaKuaiMove(static_cast<float>(swipe.dx), static_cast<float>(swipe.dy), true);
        for (int i = 0; i < 600 && !settled(); ++i) engine->tick();
    }
    state.counters["level"] = id;
    // The engine and its scene go before the static state is reset, so no component is torn down
    // after the statics it was built on.
    engine.reset();
    TuiTu::App::ResetForTests();
    AssetManager::ResetForTests();
    GF::MVC::Facade::ResetForTests();
}
BENCHMARK(BM_BulldozerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
