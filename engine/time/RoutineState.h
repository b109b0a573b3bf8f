#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class RoutineScheduler;

// The scheduler's record of one started routine (its nested routines included).
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    enum class Waiting { Nothing, NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, FixedStep, Routine, Ready };

    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    Ref<Behaviour> owner;
    uint64_t ownerKey = 0;
    std::string name;
    Routine::Handle root;           // owned: destroyed when the routine ends
    std::coroutine_handle<> leaf;   // the innermost nested routine, resumed next

    Waiting waiting = Waiting::Nothing;
    long frame = 0;          // frame-phase waits: due in a later frame than this
    long endOfFrame = 0;     // end-of-frame waits: due at the end of this frame
    double fixedTime = 0.0;  // physics-step waits: due in a step later than this
    double due = 0.0;        // seconds waits: the clock reading that ends them
    std::function<bool()> until;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one

    bool running = false;   // on the call stack right now
    bool stopped = false;   // stop asked while running: ends when it next suspends
    bool finished = false;
};

}  // namespace engine
