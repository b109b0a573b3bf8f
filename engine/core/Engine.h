#pragma once

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

#include <memory>

namespace engine {

class RoutineScheduler;
class TweenManager;
class InvokeScheduler;
class PhysicsWorld;
class NavWorld;
class Input;
class EventSystem;
class WorldTapDispatcher;
class AudioMixer;

struct EngineSettings {
    float frameStep = 1.f / 30.f;  // the default real step of tick()
    PlatformSettings platform;
};

// One headless game world: the scene, its clocks and the engine services, driven frame
// by frame. The newest engine is the current one; game code reaches it through current().
//
// Frame order of tick(realDt):
//   1. input: injected events applied (polling flags), then pointer events to the event system,
//      then to the world taps
//   2. physics steps (0.02 s of game time each, none at time scale 0): starts of new
//      behaviours, fixedUpdate, physics-step routines and tweens, agent and body motion,
//      trigger/contact events
//   3. starts of new behaviours   4. update   5. routines (frame, game and real seconds, until)
//   6. tweens and delayed calls in creation order, then behaviours' timed invocations
//   7. lateUpdate   8. end-of-frame routines   9. deferred destruction
class Engine final : SceneListener {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    Scene& scene() { return m_scene; }
    Time& time() { return m_time; }
    Platform& platform() { return *m_platform; }
    RoutineScheduler& routines() { return *m_routines; }
    TweenManager& tweens() { return *m_tweens; }
    InvokeScheduler& invokes() { return *m_invokes; }
    PhysicsWorld& physics() { return *m_physics; }
    NavWorld& nav() { return *m_nav; }
    Input& input() { return *m_input; }
    EventSystem& events() { return *m_events; }
    WorldTapDispatcher& worldTaps() { return *m_worldTaps; }
    AudioMixer& mixer() { return *m_mixer; }

    float frameStep() const { return m_settings.frameStep; }
    void tick(float realDt);
    void tick() { tick(m_settings.frameStep); }
    // Ticks with the default step until `realSeconds` have passed.
    void run(float realSeconds);

    void pause(bool paused) { m_scene.broadcastPause(paused); }
    void quit() { m_scene.broadcastQuit(); }
    // The game asks to end (a wiped save): the behaviours hear the quit now, and the runner
    // stops at the end of the frame.
    void requestQuit()
    {
        if (m_quitRequested) return;
        m_quitRequested = true;
        quit();
    }
    bool quitRequested() const { return m_quitRequested; }

private:
    void behaviourDeactivated(Behaviour& b) override;
    void behaviourDestroyed(Behaviour& b) override;

    EngineSettings m_settings;
    bool m_quitRequested = false;
    Engine* m_previous;
    std::unique_ptr<Platform> m_platform;
    Platform* m_previousPlatform;
    Time m_time;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<TweenManager> m_tweens;
    std::unique_ptr<InvokeScheduler> m_invokes;
    std::unique_ptr<PhysicsWorld> m_physics;
    std::unique_ptr<NavWorld> m_nav;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<EventSystem> m_events;
    std::unique_ptr<WorldTapDispatcher> m_worldTaps;
    std::unique_ptr<AudioMixer> m_mixer;
    Scene m_scene;  // last member: destroyed first, while the services still exist
};

}  // namespace engine
