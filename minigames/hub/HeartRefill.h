#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The catch-up of the mini-game hearts on the wall clock: one heart per whole interval since
// the stamp, up to the full stock. Kept apart from the panel so the timeline can be checked
// without one.
class HeartRefill {
public:
    static constexpr int kFull = 10;

    struct Result {
        int hp = kFull;
        // The new refill base (ticks) when it changed; the part of an interval already waited
        // stays in it, so closing the hub right after a catch-up loses nothing.
        std::optional<int64_t> stamp;
        // Seconds of the countdown to start; 0 when none runs.
        int countdown = 0;
    };

    // hp and the stored stamp (absent: nothing has elapsed) at nowTicks, with intervalSeconds
    // per heart. An interval of 0 or less refills nothing and starts no countdown.
    static Result CatchUp(int hp, std::optional<int64_t> stampTicks, int64_t nowTicks, int intervalSeconds);

    // The countdown text: minutes (two digits or more) and seconds.
    static std::string Format(int seconds);
};
