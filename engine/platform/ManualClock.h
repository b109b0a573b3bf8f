#pragma once

#include "engine/platform/WallClock.h"

namespace engine {

// A clock that only moves when told to; tests and scripted runs use it.
class ManualClock final : public WallClock {
public:
    explicit ManualClock(DateTime start);
    void set(DateTime value);
    void advance(double seconds);
    DateTime now() const override;

private:
    DateTime m_now;
};

}  // namespace engine
