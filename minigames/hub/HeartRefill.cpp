#include "minigames/hub/HeartRefill.h"

#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

HeartRefill::Result HeartRefill::CatchUp(int hp, std::optional<int64_t> stampTicks, int64_t nowTicks,
                                         int intervalSeconds)
{
    Result result;
    result.hp = hp;
    if (hp >= kFull || intervalSeconds <= 0) return result;
    if (!stampTicks) {
        // Nothing elapsed; the wait starts now, so it is not started over at every opening.
        result.stamp = nowTicks;
        result.countdown = intervalSeconds;
        return result;
    }
    // Whole seconds, truncated toward zero; a clock set back gives a negative count.
    const int64_t elapsed = (nowTicks - *stampTicks) / engine::DateTime::TicksPerSecond;
    int64_t left = elapsed;
    if (elapsed >= intervalSeconds) {
        const int64_t hearts = elapsed / intervalSeconds;
        result.hp = static_cast<int>(std::min<int64_t>(hp + hearts, kFull));
        result.stamp = *stampTicks + hearts * intervalSeconds * engine::DateTime::TicksPerSecond;
        left = elapsed - hearts * intervalSeconds;
    }
    if (result.hp >= kFull)
        result.stamp = nowTicks;  // nothing left to wait for
    else
        result.countdown = static_cast<int>(std::min<int64_t>(intervalSeconds - left, std::numeric_limits<int>::max()));
    return result;
}

std::string HeartRefill::Format(int seconds) { return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60); }
