#pragma once

#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/time/RoutineState.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Time;

// Runs the timed routines of one engine. Every routine belongs to a behaviour and ends
// when that behaviour is destroyed or its object deactivated. Within each resumption phase
// routines go on in the order they were started.
//
// Behaviours use Behaviour::startRoutine and friends; this is what they call.
class RoutineScheduler {
public:
    // Reads the clocks of the current engine.
    RoutineScheduler();
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. Refused (logged, empty handle) while
    // the owner's object is inactive.
    RoutineHandle start(Behaviour& owner, Routine routine, std::string name = {});
    // Stopping is safe from anywhere, a routine stopping itself included: a routine that is
    // running right now ends when it next waits (or returns).
    void stop(const RoutineHandle& handle);
    // Every routine of the owner started under that name.
    void stop(const Behaviour& owner, std::string_view name);
    void stopAll(const Behaviour& owner);
    bool isRunning(const Behaviour& owner, std::string_view name) const;
    std::size_t runningCount() const;

    // Engine frame phases.
    void resumeFixedStep();
    void resumeFrame();
    void resumeEndOfFrame();
    // Ends the routines a behaviour owns (its object was deactivated or destroyed).
    void cancelOwnedBy(Behaviour& owner);

private:
    friend class Wait;
    friend class RoutineHandle;
    using Waiting = RoutineState::Waiting;
    enum class Phase { FixedStep, Frame, EndOfFrame };

    void park(RoutineState& s, std::coroutine_handle<> leaf, Waiting waiting, float seconds,
              std::function<bool()> condition);
    bool awaitRoutine(RoutineState& waiter, std::coroutine_handle<> leaf, RoutineState& target);

    void runPass(Phase phase);
    bool isDue(RoutineState& s, Phase phase);
    void resume(RoutineState& s);
    void stopState(RoutineState& s);
    void end(RoutineState& s);
    void unindex(RoutineState& s);
    void compact();
    const Time& clock() const;

    const Time* m_time = nullptr;
    std::vector<std::shared_ptr<RoutineState>> m_routines;  // start order
    std::unordered_map<uint64_t, std::vector<RoutineState*>> m_byOwner;
    uint64_t m_nextId = 0;
    long m_endOfFramePassFrame = -1;
    int m_passDepth = 0;
    bool m_shuttingDown = false;
};

}  // namespace engine
