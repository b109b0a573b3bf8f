/*
 * Takes one reading of the system clock and splits that instant into local calendar fields and
 * milliseconds, so both parts describe the same moment.
 */
#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::now() const {
    using namespace std::chrono;
    const auto current = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(current);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part below the whole second: 12:00:05.250 leaves 250 ms, since `seconds` holds only
    // 12:00:05.
    const auto sinceSecond = current - system_clock::from_time_t(seconds);
    const auto millis = duration_cast<milliseconds>(sinceSecond).count();
    DateTime result{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec, static_cast<int>(millis)};
    // A leap second (tm_sec 60) or a time_t rounded up would leave the valid range.
    if (result.second > 59) {
        result.second = 59;
    }
    if (result.millisecond < 0 || result.millisecond > 999) {
        result.millisecond = 0;
    }
    return result;
}

}  // namespace engine
