#pragma once

#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenDriver.h"
#include "engine/time/TweenTypes.h"
#include "engine/time/ValueDriver.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class TweenState;

// Owns and runs every tween of one engine. Each frame's pass updates tweens in creation
// order, game-time ones by the scaled step and real-time ones by the unscaled step; the
// physics step runs the fixed-step ones. A tween made during a pass first moves in the next.
//
// Targets: a tween may name the scene object or behaviour it animates. It is then killed
// silently (no callback) once that target is destroyed, and kill(target) / complete(target)
// reach it. A tween without a target (nullptr) lives until it ends or is killed; whatever
// its callbacks capture must then be safe on its own (capture Refs).
//
// The generic entry points below are the ones shortcuts are built on (see TransformTweens):
//   auto& tweens = TweenManager::current();
//   tweens.to<float>(&image, [&] { return image.alpha(); }, [&](float a) { image.setAlpha(a); },
//                    0.f, 0.25f).setEase(Ease::Linear);
// The getter and setter run only while the target lives, so they may use it directly.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager.
    static TweenManager& current();

    // From the value the getter reads when the tween starts (after its delay) to `end`.
    // T is float, int, Vector2, Vector3 or Color; ints round to the nearest whole number.
    template <class T>
    Tween to(Object* target, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T end, float duration)
    {
        return drive(target, std::make_unique<ValueDriver<T>>(ValueDriver<T>::to(std::move(getter), std::move(setter), end)),
                     duration);
    }
    // From `from` to `end`, whatever the value was before.
    template <class T>
    Tween fromTo(Object* target, std::type_identity_t<std::function<void(T)>> setter, T from, T end, float duration)
    {
        return drive(target, std::make_unique<ValueDriver<T>>(ValueDriver<T>::fromTo(std::move(setter), from, end)),
                     duration);
    }
    // By `change` from the value the getter reads when the tween starts.
    template <class T>
    Tween by(Object* target, std::type_identity_t<std::function<T()>> getter,
             std::type_identity_t<std::function<void(T)>> setter, T change, float duration)
    {
        return drive(target, std::make_unique<ValueDriver<T>>(ValueDriver<T>::by(std::move(getter), std::move(setter), change)),
                     duration);
    }
    // Any driver: the most general form; a null driver only keeps time.
    Tween drive(Object* target, std::unique_ptr<TweenDriver> driver, float duration);

    Sequence sequence();

    // Runs `action` once after `seconds` (real time unless told otherwise), from the tween
    // pass; 0 s runs at the next pass, never inside this call. Kill the tween to cancel.
    Tween delayedCall(float seconds, std::function<void()> action, TweenTime clock = TweenTime::Real);

    // Tweens (not sequence members) whose target is `target`; the number reached.
    int kill(const Object& target, bool complete = false);
    int complete(const Object& target);
    bool isTweening(const Object& target) const;
    // Tweens still running or waiting, sequences counted once.
    std::size_t activeCount() const;

    // Engine frame phases.
    void update(float gameDt, float realDt);
    void updateFixedStep(float dt);

private:
    Tween add(std::shared_ptr<TweenState> state);
    void pass(bool fixedStep, float gameDt, float realDt);
    void compact();
    template <class Fn>
    int forTarget(const Object& target, Fn&& fn);

    std::vector<std::shared_ptr<TweenState>> m_tweens;  // creation order
    int m_passDepth = 0;
};

}  // namespace engine
