#pragma once

#include "engine/time/Tween.h"

#include <functional>
#include <memory>

namespace engine {

class SequenceTween;

// Handle to a sequence: tweens, intervals and callbacks on one timeline, played as a tween
// (delay, loops, ease, clock, time scale and callbacks as for any tween).
// Build it before it starts (the first update after creation); members must be fresh
// tweens, which the sequence then runs instead of the manager.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceTween>& state);

    // After everything placed so far.
    Sequence& append(const Tween& tween);
    // At the same time as the item placed last.
    Sequence& join(const Tween& tween);
    // At `at` seconds from the sequence's start.
    Sequence& insert(float at, const Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);

private:
    std::shared_ptr<SequenceTween> sequence() const;

    std::weak_ptr<SequenceTween> m_sequence;
};

}  // namespace engine
