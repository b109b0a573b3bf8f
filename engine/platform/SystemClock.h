#pragma once

#include "engine/platform/WallClock.h"

namespace engine {

// The machine's local time.
class SystemClock final : public WallClock {
public:
    DateTime now() const override;
};

}  // namespace engine
