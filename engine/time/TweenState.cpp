/*
 * Runs the timeline of a tween. advance() uses up the delay and adds the step to the position;
 * seek() turns a position into a pass and a time within it, renders that and runs the callbacks.
 * start() comes before the first render and reads the start values. Game code called on the way
 * may kill the tween, so the guarded helpers return whether it is still alive and their callers
 * stop when it is not.
 */
#include "engine/time/TweenState.h"

#include "engine/platform/Log.h"
#include "engine/time/Easing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace engine {
namespace {

// Frame steps are floats summed in double; without this a 1 s tween at 30 fps could end a frame late.
constexpr double kEndTolerance = 1e-6;

}  // namespace

TweenState::TweenState(Object* target, float duration, Ease ease)
    : m_target(target),
      m_hasTarget(target != nullptr),
      m_duration(duration > 0.f ? duration : 0.0),
      m_ease(ease),
      m_overshoot(Easing::kDefaultOvershoot)
{
}

void TweenState::setEase(Ease ease, float overshoot)
{
    m_ease = ease;
    m_overshoot = overshoot;
}

void TweenState::setLoops(int loops, LoopType type)
{
    m_loops = loops < 0 ? -1 : std::max(loops, 1);
    m_loopType = type;
    if (m_inSequence && m_loops < 0) {
        Log::warning("a tween inside a sequence cannot loop forever; it plays once");
        m_loops = 1;
    }
}

double TweenState::fullDuration() const
{
    // An endless tween of zero length counts as length 0, so it ends on its first step instead of
    // running forever without moving.
    if (m_loops < 0) return m_duration > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
    return m_duration * m_loops;
}

void TweenState::kill()
{
    if (m_killed) return;
    // Set before onKilled(), so a kill() made from there returns at once.
    m_killed = true;
    onKilled();
}

void TweenState::complete()
{
    if (m_killed || m_completing) return;
    if (!targetsAlive()) {
        kill();
        return;
    }
    // Keeps a callback that calls complete() again from re-entering.
    m_completing = true;
    m_delayLeft = 0.0;
    if (!m_begun && !start(true)) return;
    if (m_loops < 0) {
        // Endless loops finish the pass they are in: with 1 s passes at 2.5 s, floor(2.5) + 1
        // gives 3 passes, so the seek below goes to 3 s.
        const double passes = m_duration > 0.0 ? std::floor(m_position / m_duration) + 1.0 : 1.0;
        m_loops = static_cast<int>(std::min(passes, double(INT_MAX)));
    }
    seek(fullDuration(), true);
    kill();
}

void TweenState::advance(double dt)
{
    if (m_killed || m_paused) return;
    // Scaled before the delay is taken off, so at a scale of 0.5 a delay of 1 s lasts 2 s on the
    // clock.
    dt *= m_timeScale;
    if (m_delayLeft > 0.0) {
        if (dt + 1e-9 < m_delayLeft) {
            m_delayLeft -= dt;
            return;
        }
        // What is left of the step goes into playing: a 0.08 s step against 0.05 s of delay plays
        // 0.03 s.
        dt = std::max(0.0, dt - m_delayLeft);
        m_delayLeft = 0.0;
    }
    if (!m_begun && !start(true)) return;
    const double full = fullDuration();
    double to = m_position + dt;
    if (full - to < kEndTolerance) to = full;
    seek(to, true);
    // seek() does not kill at the end, which lets a sequence rewind a finished member; a tween
    // running on its own is stopped here.
    if (!m_killed && m_position >= full) kill();
}

void TweenState::seek(double position, bool callbacks)
{
    if (m_killed) return;
    if (!targetsAlive()) {
        kill();
        return;
    }
    if (!m_begun && !start(callbacks)) return;

    const double full = fullDuration();
    position = std::clamp(position, 0.0, full);
    m_position = position;

    // Starts from the end of the last pass, kept when the position is the full length. With 3
    // loops of 1 s, 2.25 s gives pass 2 at 0.25 s, but 3 s gives whole = 3, above the last index
    // 2, and so stays at pass 2, time 1 s, rather than the start of a fourth pass.
    long pass = m_loops > 0 ? m_loops - 1 : 0;
    double time = m_duration;
    if (m_duration > 0.0) {
        const double whole = std::floor(position / m_duration);
        const double last = m_loops < 0 ? double(LONG_MAX) : double(m_loops - 1);
        if (whole <= last) {
            pass = static_cast<long>(whole);
            time = position - whole * m_duration;
        }
    }
    // Odd yoyo passes are mirrored: 1.25 s into 1 s passes is pass 1 at 0.25 s, shown as 0.75 s.
    const bool forward = !(m_loopType == LoopType::Yoyo && pass % 2 == 1);
    const double local = forward ? time : m_duration - time;
    const long increments = m_loopType == LoopType::Incremental ? pass : 0;
    if (!guardedRender(local, pass, increments)) return;
    if (callbacks && m_onUpdate && !call(m_onUpdate)) return;

    const bool atEnd = position >= full;
    // Completion is reported once per arrival at the end; seeking back clears the flag, so a
    // replayed tween reports it again.
    if (atEnd && !m_atEnd) {
        m_atEnd = true;
        if (callbacks && m_onComplete) call(m_onComplete);
    } else if (!atEnd) {
        m_atEnd = false;
    }
}

void TweenState::adoptIntoSequence()
{
    m_inSequence = true;
    if (m_loops < 0) {
        Log::warning("a tween inside a sequence cannot loop forever; it plays once");
        m_loops = 1;
    }
    if (m_speedBased) {
        Log::warning("a tween inside a sequence cannot be speed-based; its value is used as duration");
        m_speedBased = false;
    }
}

bool TweenState::start(bool callbacks)
{
    // Set first, so a seek() or complete() made from the start callback does not start the tween a
    // second time.
    m_begun = true;
    try {
        begin();
    } catch (const std::exception& e) {
        Log::error(std::string("tween failed to start: ") + e.what());
        kill();
        return false;
    }
    // Needs the start values begin() has just read. A distance of 10 at speed 4 becomes 2.5 s; a
    // speed of 0 gives a duration of 0.
    if (m_speedBased) {
        const double speed = m_duration;
        m_duration = speed > 0.0 ? distance() / speed : 0.0;
    }
    if (callbacks && m_onStart && !call(m_onStart)) return false;
    return !m_killed;
}

bool TweenState::guardedRender(double time, long pass, long increments)
{
    try {
        render(time, pass, increments);
    } catch (const std::exception& e) {
        Log::error(std::string("tween failed to apply its value: ") + e.what());
        kill();
    }
    // Also false when the render itself led to a kill without throwing.
    return !m_killed;
}

bool TweenState::call(const std::function<void()>& fn)
{
    // A copy, so a callback that replaces itself does not destroy the code it is running.
    const std::function<void()> copy = fn;
    try {
        copy();
    } catch (const std::exception& e) {
        Log::error(std::string("tween callback failed: ") + e.what());
        kill();
    }
    return !m_killed;
}

}  // namespace engine
