/*
 * Forwards a behaviour's enable switch, routines and timed calls to its scene and to the current
 * engine's schedulers, passing itself as owner where the call needs one. Starting a routine or a
 * timed call is refused once m_destroyed is set; stopping and querying carry no such check.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/time/InvokeScheduler.h"
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

namespace engine {

// Goes through the scene, so the behaviour must already be attached: m_gameObject is null until
// then.
void Behaviour::setEnabled(bool enabled) { m_gameObject->scene().setBehaviourEnabled(*this, enabled); }

RoutineHandle Behaviour::startRoutine(Routine routine, std::string name)
{
    if (m_destroyed) {
        // Its routines were already dropped; one started now would outlive it.
        Log::warning("routine '" + name + "' not started: its behaviour on '" + gameObject().path() + "' is being destroyed");
        return {};
    }
    return Engine::current().routines().start(*this, std::move(routine), std::move(name));
}

void Behaviour::stopRoutine(const RoutineHandle& handle) { Engine::current().routines().stop(handle); }

void Behaviour::stopRoutine(std::string_view name) { Engine::current().routines().stop(*this, name); }

void Behaviour::stopAllRoutines() { Engine::current().routines().stopAll(*this); }

void Behaviour::invoke(std::string name, float seconds, std::function<void()> action)
{
    // Dropped silently, unlike startRoutine, which logs.
    if (m_destroyed) return;
    Engine& engine = Engine::current();
    // The due time is absolute game time, and a negative delay counts as zero: at time 10, -3
    // gives 10 and 2.5 gives 12.5.
    engine.invokes().schedule(*this, std::move(name), engine.time().time() + std::max(seconds, 0.f), std::move(action));
}

void Behaviour::cancelInvoke(std::string_view name) { Engine::current().invokes().cancel(*this, name); }

void Behaviour::cancelInvoke() { Engine::current().invokes().cancelAll(*this); }

bool Behaviour::isInvoking(std::string_view name) const { return Engine::current().invokes().isPending(*this, name); }

}  // namespace engine
