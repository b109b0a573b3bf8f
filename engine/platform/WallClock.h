#pragma once

#include "engine/platform/DateTime.h"

namespace engine {

// Source of the local date and time; injectable so tests and the headless runner control "now".
class WallClock {
public:
    virtual ~WallClock();
    virtual DateTime now() const = 0;
};

}  // namespace engine
