#pragma once

#include "engine/time/Routine.h"

#include <memory>

namespace engine {

struct RoutineState;

// Names a started routine. Weak: safe to keep after the routine ended; an empty handle
// (from a refused start) reads as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // Started and not yet ended (finished or stopped).
    bool running() const;
    explicit operator bool() const { return running(); }
    bool operator==(const RoutineHandle& other) const;

    // co_await handle: goes on when that routine ends, at once if it already has. When it
    // finishes, the awaiting routine goes on right after it in the same phase; when it is
    // stopped, at the next resumption phase.
    struct Awaiter {
        std::weak_ptr<RoutineState> target;
        bool await_ready() const;
        bool await_suspend(Routine::Handle waiter) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{m_state}; }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}

    std::weak_ptr<RoutineState> m_state;
};

}  // namespace engine
