/*
 * Forwards each call on a handle to the TweenState it weakly points at, holding that state locked
 * for the length of the call so it cannot be freed midway. Setters return the same handle whether
 * or not the state is still there, so a chain runs to its end either way. Delay, loops and speed
 * basis are passed on only until the tween has begun; the other settings go through later too.
 */
#include "engine/time/Tween.h"

#include "engine/time/Easing.h"
#include "engine/time/TweenState.h"

namespace engine {

bool Tween::isActive() const
{
    // The manager kills a tween of a destroyed target only when a pass reaches it, so the target
    // is checked here as well.
    auto s = lock();
    return s && s->active() && s->targetsAlive();
}

bool Tween::isPlaying() const
{
    auto s = lock();
    return s && s->active() && s->targetsAlive() && !s->paused();
}

Tween& Tween::setEase(Ease ease) { return setEase(ease, Easing::kDefaultOvershoot); }

Tween& Tween::setEase(Ease ease, float overshoot)
{
    if (auto s = lock()) s->setEase(ease, overshoot);
    return *this;
}

Tween& Tween::setDelay(float seconds)
{
    if (auto s = lock(); s && !s->begun()) s->setDelay(seconds);
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type)
{
    if (auto s = lock(); s && !s->begun()) s->setLoops(loops, type);
    return *this;
}

Tween& Tween::setClock(TweenTime clock)
{
    if (auto s = lock()) s->setClock(clock);
    return *this;
}

Tween& Tween::setTimeScale(float scale)
{
    if (auto s = lock()) s->setTimeScale(scale);
    return *this;
}

Tween& Tween::setSpeedBased(bool speedBased)
{
    if (auto s = lock(); s && !s->begun()) s->setSpeedBased(speedBased);
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback)
{
    if (auto s = lock()) s->setOnStart(std::move(callback));
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback)
{
    if (auto s = lock()) s->setOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback)
{
    if (auto s = lock()) s->setOnComplete(std::move(callback));
    return *this;
}

void Tween::kill(bool complete)
{
    auto s = lock();
    if (!s) return;
    // Normally ends in a kill of its own, making the next line a no-op; inside a callback of a
    // running complete() it returns early, and the next line does the stopping.
    if (complete) s->complete();
    s->kill();
}

void Tween::complete()
{
    if (auto s = lock()) s->complete();
}

void Tween::pause()
{
    if (auto s = lock()) s->pause();
}

void Tween::play()
{
    if (auto s = lock()) s->play();
}

float Tween::timeScale() const
{
    auto s = lock();
    return s ? s->timeScale() : 0.f;
}

float Tween::duration() const
{
    auto s = lock();
    return s ? static_cast<float>(s->duration()) : 0.f;
}

float Tween::elapsed() const
{
    auto s = lock();
    return s ? static_cast<float>(s->position()) : 0.f;
}

}  // namespace engine
