#pragma once

namespace engine {

// What a tween animates. The tween does the timing and easing and hands the driver the
// eased progress; drivers read their start values in begin(), when the tween starts
// playing (after its delay), so chained tweens pick up where the previous one ended.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    virtual void begin() {}
    // eased: 0 at the start value, 1 at the end value, outside [0, 1] under Back eases.
    // increments: passes already played by an incremental loop (0 otherwise); value drivers
    // show start + (end - start) * (eased + increments).
    virtual void apply(float eased, long increments) = 0;
    // Between start and end, for speed-based tweens (duration = distance / speed).
    virtual float distance() const { return 0.f; }
};

}  // namespace engine
