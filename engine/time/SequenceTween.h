#pragma once

#include "engine/time/TweenState.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A timeline of tweens, intervals and callbacks, played as one tween. Members start (and
// read their start values) when the timeline reaches them, in timeline order, so a member
// placed after another continues from where that one left its value.
class SequenceTween final : public TweenState {
public:
    SequenceTween();

    // False (and logged) when the tween cannot be added: it is the sequence itself, already
    // started, finished, or in another sequence, or this sequence has started.
    bool append(const std::shared_ptr<TweenState>& tween);
    bool join(const std::shared_ptr<TweenState>& tween);
    bool insert(double at, const std::shared_ptr<TweenState>& tween);
    bool appendInterval(double seconds);
    bool appendCallback(std::function<void()> callback);

    bool targetsAlive() const override;

protected:
    void render(double time, long pass, long increments) override;
    void onKilled() override;

private:
    struct Item {
        double start;
        double length;
        std::shared_ptr<TweenState> tween;  // or
        std::function<void()> callback;
    };

    bool acceptsChanges() const;
    bool place(double at, const std::shared_ptr<TweenState>& tween);
    void seekTimeline(double to, bool callbacks);
    void forward(double to, bool callbacks);
    void backward(double to, bool callbacks);

    std::vector<Item> m_items;  // by start time; equal starts keep the order they were added in
    double m_lastStart = 0.0;   // where join() places
    double m_cursor = -1.0;     // timeline time shown last; -1 before the start
    long m_pass = 0;
};

}  // namespace engine
