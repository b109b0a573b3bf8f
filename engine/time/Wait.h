#pragma once

#include "engine/time/Routine.h"

#include <functional>

namespace engine {

// What a routine can wait for (co_await Wait::seconds(2.f)). Frame-phase waits are checked
// after the frame's updates, from the frame after the one they began in; the order of
// resumption within a phase is the order the routines were started in.
class Wait {
public:
    // The next frame.
    static Wait nextFrame();
    // Seconds of game time (never ends while the time scale is 0); 0 waits one frame.
    static Wait seconds(float seconds);
    // Seconds of real time, whatever the time scale.
    static Wait realSeconds(float seconds);
    // Goes on at once when the condition already holds; otherwise checks it once per frame.
    // A condition that owns what it captures (a Ref, a shared pointer, a tween handle) must be
    // awaited as a named local (`Wait w = Wait::until(...); co_await w;`): g++ 12 destroys a
    // lambda written inside the co_await expression twice when the routine goes on. A
    // condition that captures only pointers and plain values may be written in place.
    static Wait until(std::function<bool()> condition);
    // The end of this frame, after late update (the next frame's end when already there).
    static Wait endOfFrame();
    // Just after the next physics step's fixed updates (none run while the time scale is 0).
    static Wait fixedStep();

    bool await_ready() const;
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, FixedStep };
    Wait(Kind kind, float seconds, std::function<bool()> condition)
        : m_kind(kind), m_seconds(seconds), m_condition(std::move(condition))
    {
    }

    Kind m_kind;
    float m_seconds;
    std::function<bool()> m_condition;
};

}  // namespace engine
