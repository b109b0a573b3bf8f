/*
 * Plays items sorted by start time on one timeline. Tweens are added through place, which adopts
 * the member and stretches the duration; after the start, changes are refused. Each render maps
 * the time through the ease and moves m_cursor there, seeking members and firing the callbacks it
 * crosses. User code run on the way can end the sequence, so the walks check for that before going
 * on.
 */
#include "engine/time/SequenceTween.h"

#include "engine/platform/Log.h"
#include "engine/time/Easing.h"

#include <algorithm>

namespace engine {

SequenceTween::SequenceTween() : TweenState(nullptr, 0.f, Ease::Linear) {}

bool SequenceTween::acceptsChanges() const
{
    if (active() && !started()) return true;
    Log::warning("a sequence cannot change once it has started or finished");
    return false;
}

bool SequenceTween::append(const std::shared_ptr<TweenState>& tween) { return place(duration(), tween); }

bool SequenceTween::join(const std::shared_ptr<TweenState>& tween) { return place(m_lastStart, tween); }

bool SequenceTween::insert(double at, const std::shared_ptr<TweenState>& tween) { return place(std::max(at, 0.0), tween); }

bool SequenceTween::place(double at, const std::shared_ptr<TweenState>& tween)
{
    if (!acceptsChanges()) return false;
    if (!tween || tween.get() == this || !tween->active() || tween->begun() || tween->inSequence()) {
        Log::warning("only a fresh tween that is in no other sequence can join a sequence");
        return false;
    }
    tween->adoptIntoSequence();
    // With duration 2, appending a tween of delay 0.5 and full duration 1 gives start 2.5 and a
    // new duration of 3.5. m_lastStart becomes 2, without the delay, so a joined tween counts its
    // own delay from 2.
    Item item{at + tween->delay(), tween->fullDuration(), tween, {}};
    auto pos = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                                [](double s, const Item& i) { return s < i.start; });
    m_items.insert(pos, std::move(item));
    m_lastStart = at;
    setDuration(std::max(duration(), at + tween->delay() + tween->fullDuration()));
    return true;
}

bool SequenceTween::appendInterval(double seconds)
{
    if (!acceptsChanges()) return false;
    // m_lastStart is left alone, so a join after an interval lines up with the item placed before
    // it.
    setDuration(duration() + std::max(seconds, 0.0));
    return true;
}

bool SequenceTween::appendCallback(std::function<void()> callback)
{
    if (!acceptsChanges() || !callback) return false;
    const double at = duration();
    m_items.push_back({at, 0.0, nullptr, std::move(callback)});
    m_lastStart = at;
    return true;
}

bool SequenceTween::targetsAlive() const
{
    if (!TweenState::targetsAlive()) return false;
    for (const Item& i : m_items)
        if (i.tween && !i.tween->targetsAlive()) return false;
    return true;
}

void SequenceTween::onKilled()
{
    for (Item& i : m_items)
        if (i.tween) i.tween->kill();
}

void SequenceTween::render(double time, long pass, long /*increments*/)
{
    const double d = duration();
    double t = time;
    if (ease() != Ease::Linear && d > 0.0) t = d * Easing::evaluate(ease(), static_cast<float>(time / d), overshoot());
    // An ease that overshoots would otherwise leave the timeline.
    t = std::clamp(t, 0.0, d);

    if (pass != m_pass) {
        // Finish the pass that was playing, then begin the new one from its start.
        const bool wasForward = !(loopType() == LoopType::Yoyo && m_pass % 2 == 1);
        seekTimeline(wasForward ? d : 0.0, true);
        if (!active()) return;
        // With d = 2 and m_cursor at 1.9, a restart showing 0.1 first plays 1.9 to 2, rewinds
        // without callbacks, then plays 0 to 0.1. The cursor of -1 lets a callback placed at 0
        // fire again.
        if (loopType() != LoopType::Yoyo) {
            seekTimeline(0.0, false);
            m_cursor = -1.0;
        }
        m_pass = pass;
    }
    seekTimeline(t, true);
}

void SequenceTween::seekTimeline(double to, bool callbacks)
{
    if (to >= m_cursor)
        forward(to, callbacks);
    else
        backward(to, callbacks);
    // Moved last, since both walks compare with the old cursor. Forward fires callbacks after the
    // cursor up to and including the new time, backward those after the new time up to and
    // including the cursor, so one crossing fires a callback once.
    if (active()) m_cursor = to;
}

void SequenceTween::forward(double to, bool callbacks)
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        Item& it = m_items[i];
        if (it.start > to) break;
        if (it.callback) {
            if (callbacks && it.start > m_cursor && !call(it.callback)) return;
            continue;
        }
        TweenState& member = *it.tween;
        if (!member.active()) continue;
        const double local = std::min(to - it.start, it.length);
        if (member.begun() && member.position() == local) continue;  // unchanged: leave the value alone
        member.seek(local, callbacks);
        if (!active()) return;
    }
}

void SequenceTween::backward(double to, bool callbacks)
{
    for (std::size_t i = m_items.size(); i-- > 0;) {
        Item& it = m_items[i];
        if (it.callback) {
            if (callbacks && it.start > to && it.start <= m_cursor && !call(it.callback)) return;
            continue;
        }
        TweenState& member = *it.tween;
        if (!member.active() || !member.begun()) continue;
        // Members starting after the new time clamp to position 0. Walking from the last item lets
        // the earliest one write last where members share a value.
        const double local = std::clamp(to - it.start, 0.0, it.length);
        if (member.position() == local) continue;
        member.seek(local, callbacks);
        if (!active()) return;
    }
}

}  // namespace engine
