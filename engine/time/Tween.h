#pragma once

#include "engine/time/TweenTypes.h"

#include <functional>
#include <memory>

namespace engine {

class TweenState;

// Handle to a running tween (or sequence). Weak: it stays safe to use after the tween has
// finished or been killed; every call on a dead handle does nothing.
//
// Setters return the handle so a tween reads as one statement:
//   TransformTweens::scaleTo(body, 1.f, 0.25f).setEase(Ease::OutBack).setClock(TweenTime::Real);
// Settings take effect when made before the tween starts (timing ones: ease, clock, time
// scale and callbacks can change at any time).
class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : m_state(state) {}

    // Waiting for its delay or playing (paused ones too); false once finished, killed, or
    // its target was destroyed.
    bool isActive() const;
    // Active and not paused.
    bool isPlaying() const;
    explicit operator bool() const { return isActive(); }

    Tween& setEase(Ease ease);
    Tween& setEase(Ease ease, float overshoot);
    Tween& setDelay(float seconds);
    // loops: passes to play (1 = once); -1 loops forever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setClock(TweenTime clock);
    Tween& setTimeScale(float scale);
    // The duration given at creation becomes a speed (units per second); the duration is
    // then the distance from start to end divided by it, taken when the tween starts.
    Tween& setSpeedBased(bool speedBased = true);
    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    // Stops the tween; with complete, jumps to the end first and runs the completion callback.
    void kill(bool complete = false);
    // Jumps to the end (the end of the current pass for endless loops), runs onUpdate and
    // onComplete, and stops.
    void complete();
    void pause();
    void play();

    float timeScale() const;
    // Seconds of one pass (known once a speed-based tween has started).
    float duration() const;
    // Seconds played since the start (delay excluded), over all passes.
    float elapsed() const;

private:
    friend class Sequence;
    std::shared_ptr<TweenState> lock() const { return m_state.lock(); }

    std::weak_ptr<TweenState> m_state;
};

}  // namespace engine
