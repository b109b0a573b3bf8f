#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/time/TweenTypes.h"

#include <cstdint>
#include <functional>

namespace engine {

// The timing of one tween or sequence: delay, duration, loops, ease, clock and callbacks.
// The manager (or the sequence it sits in) owns it; Tween handles point at it weakly.
//
// A tween is positioned by time since its start (delay excluded): seek() puts it at any
// point of its loops, which is how sequences drive their members and rewind them.
class TweenState {
public:
    TweenState(Object* target, float duration, Ease ease);
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // Settings; most only matter before the tween starts.
    void setEase(Ease ease, float overshoot);
    void setDelay(float seconds) { m_delayLeft = m_delay = seconds > 0.f ? seconds : 0.f; }
    void setLoops(int loops, LoopType type);
    void setClock(TweenTime clock) { m_clock = clock; }
    void setTimeScale(float scale) { m_timeScale = scale < 0.f ? 0.f : scale; }
    void setSpeedBased(bool speedBased) { m_speedBased = speedBased; }
    void setOnStart(std::function<void()> fn) { m_onStart = std::move(fn); }
    void setOnUpdate(std::function<void()> fn) { m_onUpdate = std::move(fn); }
    void setOnComplete(std::function<void()> fn) { m_onComplete = std::move(fn); }

    TweenTime clock() const { return m_clock; }
    float timeScale() const { return m_timeScale; }
    float delay() const { return m_delay; }
    double duration() const { return m_duration; }
    int loops() const { return m_loops; }
    bool infinite() const { return m_loops < 0; }
    // duration x loops; infinite for endless loops.
    double fullDuration() const;
    double position() const { return m_position; }

    bool active() const { return !m_killed; }
    bool paused() const { return m_paused; }
    bool begun() const { return m_begun; }
    bool inSequence() const { return m_inSequence; }
    bool hasTarget() const { return m_hasTarget; }
    uint64_t targetKey() const { return m_target.key(); }
    // False once the target (or, for a sequence, any member's target) is destroyed.
    virtual bool targetsAlive() const { return !m_hasTarget || m_target.alive(); }

    void pause() { m_paused = true; }
    void play() { m_paused = false; }
    // Stops for good; no callback runs after this.
    void kill();
    // Jumps to the end (the end of the current pass for endless loops), runs the update
    // and completion callbacks, then stops.
    void complete();

    // One step on the tween's clock: delay first, then time scaled by the tween's own scale.
    void advance(double dt);
    // Puts the tween at `position` seconds of its loops, starting it on first use.
    void seek(double position, bool callbacks);
    // Taken over by a sequence: it no longer runs on its own and cannot loop forever.
    void adoptIntoSequence();

protected:
    // Reads start values; called once, when the tween starts playing.
    virtual void begin() {}
    virtual double distance() const { return 0.0; }
    // Shows the tween `time` seconds into one pass (already mirrored for yoyo passes).
    // `pass` counts passes from 0; `increments` is the pass count for incremental loops, else 0.
    virtual void render(double time, long pass, long increments) = 0;
    virtual void onKilled() {}

    Ease ease() const { return m_ease; }
    float overshoot() const { return m_overshoot; }
    LoopType loopType() const { return m_loopType; }
    void setDuration(double seconds) { m_duration = seconds > 0.0 ? seconds : 0.0; }
    bool started() const { return m_begun; }
    // Runs a callback of the game, guarded: a throwing callback is logged and kills the tween.
    bool call(const std::function<void()>& fn);

private:
    bool start(bool callbacks);
    bool guardedRender(double time, long pass, long increments);

    Ref<Object> m_target;
    bool m_hasTarget;
    double m_duration;
    float m_delay = 0.f;
    double m_delayLeft = 0.0;
    Ease m_ease;
    float m_overshoot;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    TweenTime m_clock = TweenTime::Game;
    float m_timeScale = 1.f;
    bool m_speedBased = false;
    std::function<void()> m_onStart;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;

    double m_position = 0.0;
    bool m_begun = false;
    bool m_atEnd = false;
    bool m_paused = false;
    bool m_killed = false;
    bool m_completing = false;
    bool m_inSequence = false;
};

}  // namespace engine
