/*
 * Holds the tweens in one vector in creation order and advances them by index in pass(), which the
 * frame and physics entry points call with their own clocks. Killing a tween only marks it;
 * compact() erases it once the outermost pass is over, so indexes hold while callbacks add or kill
 * tweens. Sequence members are skipped by passes and target lookups and erased in the same sweep.
 */
#include "engine/time/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/time/PropertyTween.h"
#include "engine/time/SequenceTween.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::current() { return Engine::current().tweens(); }

Tween TweenManager::add(std::shared_ptr<TweenState> state)
{
    Tween handle(state);
    m_tweens.push_back(std::move(state));
    return handle;
}

Tween TweenManager::drive(Object* target, std::unique_ptr<TweenDriver> driver, float duration)
{
    return add(std::make_shared<PropertyTween>(target, std::move(driver), duration));
}

Sequence TweenManager::sequence()
{
    auto state = std::make_shared<SequenceTween>();
    add(state);
    return Sequence(state);
}

Tween TweenManager::delayedCall(float seconds, std::function<void()> action, TweenTime clock)
{
    // The action is the completion callback, so a plain kill drops it, while completing the tween
    // runs it early.
    return drive(nullptr, nullptr, seconds).setEase(Ease::Linear).setClock(clock).onComplete(std::move(action));
}

template <class Fn>
int TweenManager::forTarget(const Object& target, Fn&& fn)
{
    const uint64_t key = Ref<const Object>(&target).key();
    int reached = 0;
    // Completion callbacks may add tweens; those are left alone.
    const std::size_t n = m_tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenState* t = m_tweens[i].get();
        if (!t->active() || t->inSequence() || !t->hasTarget() || t->targetKey() != key) continue;
        fn(*t);
        ++reached;
    }
    return reached;
}

int TweenManager::kill(const Object& target, bool complete)
{
    return forTarget(target, [&](TweenState& t) {
        if (complete) t.complete();
        t.kill();
    });
}

int TweenManager::complete(const Object& target)
{
    return forTarget(target, [](TweenState& t) { t.complete(); });
}

bool TweenManager::isTweening(const Object& target) const
{
    const uint64_t key = Ref<const Object>(&target).key();
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const auto& t) {
        return t->active() && !t->inSequence() && t->hasTarget() && t->targetKey() == key;
    });
}

std::size_t TweenManager::activeCount() const
{
    return static_cast<std::size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) {
        return t->active() && !t->inSequence() && t->targetsAlive();
    }));
}

void TweenManager::update(float gameDt, float realDt) { pass(false, gameDt, realDt); }

void TweenManager::updateFixedStep(float dt) { pass(true, dt, 0.f); }

void TweenManager::pass(bool fixedStep, float gameDt, float realDt)
{
    ++m_passDepth;
    // Indexes, not iterators: callbacks may add tweens (they wait for the next pass).
    const std::size_t n = m_tweens.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The plain pointer stays valid if a callback's add() makes the vector reallocate: only
        // the shared_ptrs move, not the states.
        TweenState* t = m_tweens[i].get();
        if (!t->active() || t->inSequence()) continue;
        const TweenTime clock = t->clock();
        // Lets fixed-step tweens through only in the physics pass and the others only in the frame
        // pass, so real-time tweens never see the zero realDt that updateFixedStep() hands over.
        if (fixedStep != (clock == TweenTime::FixedStep)) continue;
        if (!t->targetsAlive()) {
            // Must come before advance(), which could otherwise start the tween or run its
            // callbacks for a destroyed object.
            t->kill();
            continue;
        }
        t->advance(clock == TweenTime::Real ? realDt : gameDt);
    }
    --m_passDepth;
    // A callback can run a pass inside this one. Erasing there would shift the entries the outer
    // loop still has to index, so only the outermost pass compacts.
    if (m_passDepth == 0) compact();
}

void TweenManager::compact()
{
    std::erase_if(m_tweens, [](const auto& t) { return !t->active() || t->inSequence(); });
}

}  // namespace engine
