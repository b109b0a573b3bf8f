/*
 * Owns the engine services and advances them and the scene one frame at a time. Each tick moves
 * the clock, delivers input, catches up on fixed steps, then runs the per-frame work and destroys
 * what was marked. Constructing an engine makes it and its platform current and remembers the
 * previous pair, which the destructor puts back. As the scene's listener it cancels scheduled work
 * when a behaviour goes away.
 */
#include "engine/core/Engine.h"

#include "engine/media/AudioMixer.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/WorldTapDispatcher.h"

#include <stdexcept>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineSettings settings)
    : m_settings(std::move(settings)),
      m_previous(g_current),
      m_platform(std::make_unique<Platform>(m_settings.platform)),
      m_previousPlatform(Platform::hasCurrent() ? &Platform::current() : nullptr),
      m_routines(std::make_unique<RoutineScheduler>()),
      m_tweens(std::make_unique<TweenManager>()),
      m_invokes(std::make_unique<InvokeScheduler>()),
      m_physics(std::make_unique<PhysicsWorld>()),
      m_nav(std::make_unique<NavWorld>()),
      m_input(std::make_unique<Input>()),
      m_events(std::make_unique<EventSystem>()),
      m_worldTaps(std::make_unique<WorldTapDispatcher>()),
      m_mixer(std::make_unique<AudioMixer>())
{
    // Set only after the services are built, so a service that throws leaves the previous engine
    // current.
    g_current = this;
    Platform::setCurrent(m_platform.get());
    m_scene.setListener(this);
}

Engine::~Engine()
{
    // Comes first, while the listener and the current engine are still in place, so destroyed
    // behaviours can still have their routines and invocations cancelled.
    m_scene.destroyAllImmediate();
    m_scene.setListener(nullptr);
    Platform::setCurrent(m_previousPlatform);
    // Nested engines must end in reverse order of creation, or this would restore a pointer to one
    // already gone.
    g_current = m_previous;
}

Engine& Engine::current()
{
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::hasCurrent() { return g_current != nullptr; }

void Engine::tick(float realDt)
{
    m_time.beginFrame(realDt);
    m_scene.setGameTime(m_time.time());

    m_input->beginFrame();
    m_events->dispatch();
    m_worldTaps->dispatch();

    // May run zero or several times a frame. Starts are run inside each step so that a behaviour
    // created in one step is started before its fixedUpdate in the next.
    for (int steps = m_time.takeFixedSteps(); steps > 0; --steps) {
        m_time.beginFixedStep();
        m_scene.runStarts();
        m_scene.runFixedUpdate();
        m_routines->resumeFixedStep();
        m_tweens->updateFixedStep(Time::kFixedDeltaTime);
        m_nav->step(Time::kFixedDeltaTime);
        m_physics->step(Time::kFixedDeltaTime);
        m_input->afterFixedStep();
        m_time.endFixedStep();
    }

    m_scene.runStarts();
    m_scene.runUpdate();
    m_routines->resumeFrame();
    m_tweens->update(m_time.deltaTime(), m_time.unscaledDeltaTime());
    m_invokes->update(m_time.time());
    m_scene.runLateUpdate();
    m_routines->resumeEndOfFrame();
    m_scene.flushDestroyed();
    m_input->endFrame();
}

void Engine::run(float realSeconds)
{
    const float step = m_settings.frameStep;
    // Rounds to the nearest whole frame: at 1/30 a step, 1 second is 30 ticks and 0.01 seconds is
    // none.
    const long frames = static_cast<long>(realSeconds / step + 0.5f);
    for (long i = 0; i < frames; ++i) tick(step);
}

// Timed invocations survive deactivation; only destruction cancels them.
void Engine::behaviourDeactivated(Behaviour& b) { m_routines->cancelOwnedBy(b); }

void Engine::behaviourDestroyed(Behaviour& b)
{
    m_routines->cancelOwnedBy(b);
    m_invokes->cancelOwnedBy(b);
}

}  // namespace engine
