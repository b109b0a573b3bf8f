#pragma once

// A session of the real game on the real content, as the integration runs drive it: launched
// on a save folder, run until the map is in, played at double speed.
#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/ComponentEx.h"
#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"
#include "framework/procedures/GameLauncher.h"
#include "simulation/facility/Map.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace testsupport {

// The statics a run leaves behind, so the next launcher in the same process starts afresh.
inline void ResetGameStatics()
{
    AssetManager::ResetForTests();
    GF::MVC::Facade::ResetForTests();
    GF::MVC::ComponentEx::g_MediatorCount = 0;
    MyClient::ResetStaticsForTests();
}

inline std::unique_ptr<GF::GameLauncher> LaunchGame(const std::filesystem::path& content,
                                                    const std::filesystem::path& save, std::uint64_t seed,
                                                    float frameStep = 1.f / 30.f)
{
    ResetGameStatics();
    engine::EngineSettings settings;
    settings.frameStep = frameStep;
    settings.platform.contentRoot = content;
    settings.platform.dataFolder = save;
    settings.platform.prefsFile = "prefs.db";
    settings.platform.analyticsFile = "analytics.jsonl";
    settings.platform.seed = seed;
    app::RegisterGameTypes();
    return std::make_unique<GF::GameLauncher>(settings);
}

// Runs the launch chain to the main procedure, then frames until the map is in and at least
// `leastFrames` have passed (the map is built at the end of a frame after the chain; the saved
// students follow it). False when the chain or the map did not come.
inline bool RunUntilMapIn(GF::GameLauncher& game, int leastFrames = 0)
{
    if (!game.RunUntilGameMain(60.f)) return false;
    for (int frame = 0; frame < std::max(leastFrames, 300) && (frame < leastFrames || !GF::Map::Instance.get());
         ++frame)
        game.Tick();
    return GF::Map::Instance.get() != nullptr;
}

// Plays `seconds` of game time at time scale 2, calling `eachFrame` after every frame.
inline void PlayAtDoubleSpeed(GF::GameLauncher& game, float seconds, const std::function<void()>& eachFrame = {})
{
    engine::Engine& eng = game.Engine();
    eng.time().setTimeScale(2.f);
    const float end = eng.time().time() + seconds;
    while (eng.time().time() < end) {
        game.Tick();
        if (eachFrame) eachFrame();
    }
}

}  // namespace testsupport
