/*
 * Keeps its own state for each clip, holding a copy of the clip with its speed and position, and
 * advances the current one in update. Each advance hands the span of clip time it covered to fire,
 * which calls the receivers for the events inside. Receivers can call back into the player, so the
 * code around fire copies what it walks and checks afterwards whether the current clip is still
 * the same.
 */
#include "engine/media/ClipPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/media/AnimationEventReceiver.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipPlayer::fields(FieldVisitor& v)
{
    v.field("clips", clips);
    v.field("defaultClip", defaultClip);
    v.field("playAutomatically", playAutomatically);
}

void ClipPlayer::buildStates()
{
    // Callers build on demand, so playing or changing clips works before awake has run. It happens
    // once: later changes to clips are not picked up.
    if (m_built) return;
    m_built = true;
    // When two clips share a name, the first one wins.
    for (const auto& c : clips)
        if (c && !find(c->name)) m_states.push_back({*c.get(), 1.f, 0.f});
}

void ClipPlayer::awake()
{
    buildStates();
    if (playAutomatically && !defaultClip.empty()) play(defaultClip);
}

void ClipPlayer::addClip(const AnimationClip& clip)
{
    buildStates();
    // The name is saved because push_back can reallocate the states and leave m_current dangling.
    // Replacing a clip keeps its speed and position.
    const std::string current = m_current ? m_current->clip.name : std::string();
    if (ClipState* s = find(clip.name))
        s->clip = clip;
    else
        m_states.push_back({clip, 1.f, 0.f});
    m_current = current.empty() ? nullptr : find(current);  // the vector may have moved
}

ClipPlayer::ClipState* ClipPlayer::find(std::string_view name)
{
    for (ClipState& s : m_states)
        if (s.clip.name == name) return &s;
    return nullptr;
}

const ClipPlayer::ClipState* ClipPlayer::find(std::string_view name) const
{
    for (const ClipState& s : m_states)
        if (s.clip.name == name) return &s;
    return nullptr;
}

bool ClipPlayer::play(std::string_view name)
{
    buildStates();
    ClipState* s = find(name);
    if (!s) return false;
    m_current = s;
    s->time = 0.f;
    m_lastFade = 0.f;
    // An event at time 0 fires as the play starts.
    fire(*s, 0.f, 0.f, true);
    return true;
}

bool ClipPlayer::crossFade(std::string_view name, float fadeLength)
{
    if (m_current && m_current->clip.name == name) {
        m_lastFade = fadeLength;
        return true;  // already on it: keeps its place, as a fade to itself would
    }
    // play resets the fade to 0, so the requested length is stored after it.
    if (!play(name)) return false;
    m_lastFade = fadeLength;
    return true;
}

void ClipPlayer::stop() { m_current = nullptr; }

bool ClipPlayer::isPlaying(std::string_view name) const { return m_current && m_current->clip.name == name; }

const std::string& ClipPlayer::currentClip() const
{
    static const std::string none;
    return m_current ? m_current->clip.name : none;
}

float ClipPlayer::clipLength(std::string_view name) const
{
    const_cast<ClipPlayer*>(this)->buildStates();
    const ClipState* s = find(name);
    return s ? s->clip.length : 0.f;
}

void ClipPlayer::setSpeed(std::string_view name, float speed)
{
    buildStates();
    if (ClipState* s = find(name)) s->speed = speed;
}

void ClipPlayer::setSpeedOfAllClips(float speed)
{
    buildStates();
    for (ClipState& s : m_states) s.speed = speed;
}

float ClipPlayer::speed(std::string_view name) const
{
    // Before the states are built this answers 1, the speed each state starts with.
    const ClipState* s = find(name);
    return s ? s->speed : 1.f;
}

bool ClipPlayer::addEvent(std::string_view clipName, const AnimationEvent& event)
{
    buildStates();
    ClipState* s = find(clipName);
    if (!s) return false;
    auto& ev = s->clip.events;
    // Only the parameter selected by hasInt is compared, so a difference in the unused one does
    // not make an event new.
    const bool known = std::any_of(ev.begin(), ev.end(), [&event](const AnimationEvent& e) {
        return e.time == event.time && e.function == event.function && e.hasInt == event.hasInt &&
               (event.hasInt ? e.intParameter == event.intParameter : e.stringParameter == event.stringParameter);
    });
    if (known) return false;
    // Keeps events ordered by time, provided they were so already. A new event at 0.5 goes after
    // an existing one at 0.5, so ties fire in the order they were added.
    ev.insert(std::upper_bound(ev.begin(), ev.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; }),
              event);
    return true;
}

void ClipPlayer::fire(ClipState& state, float from, float to, bool includeFrom)
{
    const auto inside = [&](const AnimationEvent& e) {
        // The start is normally left out so that frames sharing a boundary do not both fire: an
        // event at 0.5 fires in the step from 0.4 to 0.5, not in the one from 0.5 to 0.6.
        // Including it lets events at time 0 fire on a start or a wrap.
        return includeFrom ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
    };
    // Most frames pass no event: look before copying.
    if (std::none_of(state.clip.events.begin(), state.clip.events.end(), inside)) return;
    // Copy first: a receiver may play another clip or add events while we walk them.
    const std::vector<AnimationEvent> events = state.clip.events;
    // A receiver may destroy this player, so the reference is checked before each call.
    Ref<ClipPlayer> self(this);
    for (const AnimationEvent& e : events) {
        if (!inside(e)) continue;
        for (AnimationEventReceiver* r : gameObject().getComponents<AnimationEventReceiver>()) {
            if (!self) return;
            r->onAnimationEvent(e);
        }
    }
}

void ClipPlayer::update()
{
    if (!m_current) return;
    ClipState& s = *m_current;
    const float length = s.clip.length;
    const float before = s.time;
    float step = Engine::current().time().deltaTime() * s.speed;
    if (std::isnan(step)) step = 0.f;  // a speed from 0 / 0 holds the clip where it is
    float after = before + step;
    // A clip with no length never advances or ends by itself; it stays current until stopped or
    // switched.
    if (length <= 0.f) return;
    if (after < length) {
        // Stored before firing, so receivers that ask for clipTime see the new position.
        s.time = after;
        fire(s, before, after, false);
        return;
    }
    fire(s, before, length, false);
    if (m_current != &s) return;  // an event switched clips
    if (s.clip.loop) {
        // The wrap replays the events from the start of the clip. A huge or endless speed
        // (a clip stretched over no time) wraps once, never spins.
        after = std::isfinite(after) ? std::fmod(after, length) : 0.f;
        // With length 2, a step from 1.9 to 6.9 fires the events after 1.9 up to 2, then those
        // from 0 to 0.9. The full loops skipped between do not fire again.
        s.time = after;
        fire(s, 0.f, after, true);
    } else {
        s.time = length;
        // Cleared only after the last events fired, so receivers of an event at the very end still
        // see the clip as playing.
        m_current = nullptr;
    }
}

}  // namespace engine
