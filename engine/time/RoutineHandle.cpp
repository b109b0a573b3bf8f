/*
 * Answers whether a routine has ended and lets one routine wait for another, locking the weak
 * record on each call so that a missing record counts as ended.
 */
#include "engine/time/RoutineHandle.h"

#include "engine/time/RoutineScheduler.h"
#include "engine/time/RoutineState.h"

namespace engine {

bool RoutineHandle::running() const
{
    auto s = m_state.lock();
    return s && !s->finished;
}

bool RoutineHandle::operator==(const RoutineHandle& other) const
{
    // Compares ownership, so handles to one routine stay equal after its record is gone.
    return !m_state.owner_before(other.m_state) && !other.m_state.owner_before(m_state);
}

bool RoutineHandle::Awaiter::await_ready() const
{
    auto s = target.lock();
    return !s || s->finished;
}

bool RoutineHandle::Awaiter::await_suspend(Routine::Handle waiter) const
{
    auto s = target.lock();
    RoutineState* self = waiter.promise().state;
    if (!s || !self || s->finished) return false;
    return self->scheduler->awaitRoutine(*self, waiter, *s);
}

}  // namespace engine
