/*
 * Gives the clock interface's virtual destructor its one out-of-line definition.
 */
#include "engine/platform/WallClock.h"

namespace engine {

WallClock::~WallClock() = default;

}  // namespace engine
