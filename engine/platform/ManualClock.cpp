/*
 * Keeps time as one stored DateTime: set may move it backwards, advance adds seconds to it.
 */
#include "engine/platform/ManualClock.h"

namespace engine {

ManualClock::ManualClock(DateTime start) : m_now(start) {}

void ManualClock::set(DateTime value) { m_now = value; }

void ManualClock::advance(double seconds) { m_now = m_now.addSeconds(seconds); }

DateTime ManualClock::now() const { return m_now; }

}  // namespace engine
