/*
 * Builds the Wait values that a routine awaits and passes them to its scheduler. On co_await,
 * await_ready() is asked first; if it returns false, await_suspend() parks the routine with the
 * kind of wait, the seconds and the condition. Resuming it is then up to the scheduler.
 */
#include "engine/time/Wait.h"

#include "engine/time/RoutineScheduler.h"
#include "engine/time/RoutineState.h"

namespace engine {

Wait Wait::nextFrame() { return {Kind::NextFrame, 0.f, {}}; }

Wait Wait::seconds(float seconds) { return {Kind::GameSeconds, seconds, {}}; }

Wait Wait::realSeconds(float seconds) { return {Kind::RealSeconds, seconds, {}}; }

Wait Wait::until(std::function<bool()> condition) { return {Kind::Until, 0.f, std::move(condition)}; }

Wait Wait::endOfFrame() { return {Kind::EndOfFrame, 0.f, {}}; }

Wait Wait::fixedStep() { return {Kind::FixedStep, 0.f, {}}; }

// Only an until() wait can go on without suspending, when its condition is empty or already true;
// seconds(0) still suspends.
bool Wait::await_ready() const { return m_kind == Kind::Until && (!m_condition || m_condition()); }

void Wait::await_suspend(Routine::Handle routine)
{
    using W = RoutineState::Waiting;
    // The state and its scheduler must be set before the routine's first suspending wait, as both
    // are used here unchecked.
    RoutineState* s = routine.promise().state;
    W waiting = W::NextFrame;
    switch (m_kind) {
    case Kind::NextFrame:
        waiting = W::NextFrame;
        break;
    case Kind::GameSeconds:
        waiting = W::GameSeconds;
        break;
    case Kind::RealSeconds:
        waiting = W::RealSeconds;
        break;
    case Kind::Until:
        waiting = W::Until;
        break;
    case Kind::EndOfFrame:
        waiting = W::EndOfFrame;
        break;
    case Kind::FixedStep:
        waiting = W::FixedStep;
        break;
    }
    s->scheduler->park(*s, routine, waiting, m_seconds, std::move(m_condition));
}

}  // namespace engine
