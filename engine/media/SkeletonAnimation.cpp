/*
 * Runs a clock per track and moves each track from its current animation to the queued ones.
 * setAnimation() and addAnimation() look the name up in the skeleton data and copy name and length
 * into an Entry, so update() needs no data afterwards. update() advances the clocks, settles what
 * follows a finished play, and only then calls onComplete, so the callback sees the new state and
 * may change the tracks.
 */
#include "engine/media/SkeletonAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"

#include <cmath>

namespace engine {

void SkeletonAnimation::fields(FieldVisitor& v)
{
    v.field("skeleton", skeleton);
    v.field("startingAnimation", startingAnimation);
    v.field("startingLoop", startingLoop);
    v.field("timeScale", timeScale);
    v.field("unscaledTime", unscaledTime);
}

void SkeletonAnimation::awake() { initialize(); }

void SkeletonAnimation::initialize()
{
    m_tracks.clear();
    if (!startingAnimation.empty()) setAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data)
{
    skeleton.set(std::move(data));
    // Running entries carry lengths from the old data, so they can't go on.
    m_tracks.clear();
}

SkeletonAnimation::Track& SkeletonAnimation::track(int index)
{
    // A negative index is taken as track 0. The reference returned holds only until m_tracks next
    // grows or is cleared.
    if (index < 0) index = 0;
    if (static_cast<std::size_t>(index) >= m_tracks.size()) m_tracks.resize(static_cast<std::size_t>(index) + 1);
    return m_tracks[static_cast<std::size_t>(index)];
}

bool SkeletonAnimation::entryFor(std::string_view name, bool loop, Entry& out) const
{
    if (!skeleton) return false;
    for (const auto& [animName, length] : skeleton->animations) {
        if (animName != name) continue;
        out = {animName, length, loop, 0.f};
        return true;
    }
    return false;
}

bool SkeletonAnimation::setAnimation(int trackIndex, std::string_view name, bool loop)
{
    Entry e;
    // An unknown name leaves the track as it was, queue included.
    if (!entryFor(name, loop, e)) return false;
    Track& t = track(trackIndex);
    t.current = e;
    t.playing = true;
    t.time = 0.f;
    t.queue.clear();
    return true;
}

bool SkeletonAnimation::addAnimation(int trackIndex, std::string_view name, bool loop, float delay)
{
    Entry e;
    if (!entryFor(name, loop, e)) return false;
    e.delay = delay;
    Track& t = track(trackIndex);
    if (!t.playing) {
        t.current = e;
        t.playing = true;
        // Negative time is the wait: with a delay of 0.5 the clock starts at -0.5 and the
        // animation runs its full length from 0. The track already counts as playing meanwhile.
        t.time = -delay;
    } else {
        t.queue.push_back(e);
    }
    return true;
}

void SkeletonAnimation::clearTrack(int trackIndex)
{
    if (trackIndex >= 0 && static_cast<std::size_t>(trackIndex) < m_tracks.size())
        m_tracks[static_cast<std::size_t>(trackIndex)] = Track{};
}

const std::string& SkeletonAnimation::currentAnimation(int trackIndex) const
{
    // A static string, because the result is returned by reference.
    static const std::string none;
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_tracks.size()) return none;
    const Track& t = m_tracks[static_cast<std::size_t>(trackIndex)];
    return t.playing ? t.current.name : none;
}

float SkeletonAnimation::trackTime(int trackIndex) const
{
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_tracks.size()) return 0.f;
    return m_tracks[static_cast<std::size_t>(trackIndex)].time;
}

float SkeletonAnimation::animationLength(std::string_view name) const
{
    Entry e;
    return entryFor(name, false, e) ? e.length : 0.f;
}

void SkeletonAnimation::update()
{
    const Time& time = Engine::current().time();
    float dt = (unscaledTime ? time.unscaledDeltaTime() : time.deltaTime()) * timeScale;
    // A zero delta times an infinite timeScale is NaN, which would stay in the track clocks for
    // good.
    if (std::isnan(dt)) dt = 0.f;
    // Tested after each callback, since the callback may destroy this component.
    Ref<SkeletonAnimation> self(this);
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        Track& t = m_tracks[i];
        if (!t.playing) continue;
        t.time += dt;
        // An animation of zero length does not complete; it stays current until it is replaced or
        // cleared.
        if (t.current.length <= 0.f || t.time < t.current.length) continue;
        // Copied because the queue branch below overwrites current before the callback needs the
        // name.
        const std::string finished = t.current.name;
        // A loop goes round only while nothing is queued; a queued entry takes over at the end of
        // the round. However many rounds one step covers, onComplete is called once.
        if (t.current.loop && t.queue.empty()) {
            // fmod, not repeated subtraction: a huge time scale must not spin here.
            t.time = std::isfinite(t.time) ? std::fmod(t.time, t.current.length) : 0.f;
        } else if (!t.queue.empty()) {
            // The overshoot is carried over so that chained animations keep time: length 1, clock
            // 1.3 and a next delay of 0.5 give 0.3 - 0.5 = -0.2, a wait of 0.2 more.
            const float over = t.time - t.current.length;
            t.current = t.queue.front();
            t.queue.erase(t.queue.begin());
            t.time = over - t.current.delay;
        } else {
            t.playing = false;
            t.time = t.current.length;
        }
        // From here on t must not be used: the callback may resize or clear m_tracks. The loop
        // reads the size afresh for the same reason.
        if (onComplete) {
            auto callback = onComplete;  // the callback may replace itself
            callback(static_cast<int>(i), finished);
            if (!self) return;
        }
    }
}

}  // namespace engine
