#pragma once

#include "engine/core/Engine.h"
#include "framework/procedures/NullMapHost.h"

#include <memory>
#include <string>
#include <vector>

namespace GF {

class IMapHost;

// Starts the game headless the way its one scene starts: an engine on the given content,
// save folder, language and seed, and the launch scene made from the content's template
// "other/GameMain" (the framework entry with the procedure chain from launch, the application
// client, the interface root with the panel manager, the audio manager, the analytics front
// and the roots later parts fill). The map itself is built by the map host (the game
// manager); without one a NullMapHost enters an empty map. Content without a usable launch
// scene is a start-up error (StartupFailed / StartupErrors), not an exception.
//
// Behaviour types of later subsystems that templates name must be registered (through
// engine::TypeRegistry::addRegistrar) before the launcher is made.
class GameLauncher {
public:
    // A relative prefs or analytics file is taken inside platform.dataFolder (the engine makes
    // the folder when missing).
    explicit GameLauncher(engine::EngineSettings settings, IMapHost* mapHost = nullptr);
    // The behaviour types of this layer that templates may name; the launcher calls it, and
    // so does the content validator, so both accept the same templates.
    static void RegisterGameTypes();
    ~GameLauncher();
    GameLauncher(const GameLauncher&) = delete;
    GameLauncher& operator=(const GameLauncher&) = delete;

    engine::Engine& Engine() { return *m_engine; }

    // One frame of the default step.
    void Tick() { m_engine->tick(); }
    // Frames until the main procedure runs, start-up reports an error it cannot get past,
    // or maxRealSeconds have passed; true when the main procedure runs.
    bool RunUntilGameMain(float maxRealSeconds);

    bool InGameMain() const;
    bool StartupFailed() const;
    std::vector<std::string> StartupErrors() const;

    // Where the launch scene comes from.
    static constexpr const char* kSceneBundle = "other";
    static constexpr const char* kSceneTemplate = "GameMain";

private:
    void BuildScene();

    NullMapHost m_nullHost;
    std::string m_sceneError;
    IMapHost* m_mapHost = nullptr;
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace GF
