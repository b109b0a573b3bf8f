#pragma once

#include "engine/core/Operation.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace engine {

class Behaviour;

// One handler bound in content: an operation of a behaviour, with its argument. The target
// is weak, so a call whose behaviour is gone does nothing.
struct PersistentCall {
    Ref<Behaviour> target;
    std::string type;       // registered type name, as written
    std::string operation;
    CallArgument argument;  // the fixed argument; unused when the event's own value is passed
    bool passesEventValue = false;
    std::shared_ptr<const Operation> bound;
};

}  // namespace engine
