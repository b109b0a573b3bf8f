/*
 * Answers the SpeedUp message with a chain of arrows that rise, brighten and fade. Each run of the
 * chain moves one arrow, starts the next run half a second in, and returns its arrow to the pool
 * when the rise is over. TakeArrow draws on that pool first and clones the template only when no
 * live arrow is left in it.
 */
#include "stations/events/SpeedUpObj.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Scene.h"
#include "engine/media/RendererTweens.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"

namespace {

const engine::Color kRisen{0.988f, 0.988f, 0.6f, 1.f};
const engine::Color kFresh{0.427f, 0.467f, 0.443f, 0.f};

}  // namespace

std::vector<std::string> SpeedUpObj::ListNotificationInterests() { return {GF::MVC::MSG::SpeedUp}; }

void SpeedUpObj::HandleNotification(GF::MVC::INotification& notification)
{
    const bool* on = notification.Body().tryGet<bool>();
    if (!on) return;
    if (*on) {
        startRoutine(Chain(), "Chain");
        return;
    }
    // Routines stop before the pool is emptied, so none can wake later and push an arrow back into
    // it.
    stopAllRoutines();
    _upPool.clear();
    engine::GameObject& self = gameObject();
    // Starts at 1 because child 0 is the template that new arrows are cloned from.
    for (std::size_t i = 1; i < self.childCount(); ++i)
        if (engine::GameObject* arrow = self.child(i)) self.scene().destroy(*arrow);
}

engine::GameObject* SpeedUpObj::TakeArrow()
{
    engine::GameObject* arrow = nullptr;
    // Pooled arrows that have since been destroyed read as null and are dropped until a live one
    // turns up.
    while (!_upPool.empty() && !arrow) {
        arrow = _upPool.front().get();
        _upPool.erase(_upPool.begin());
    }
    if (!arrow) {
        const engine::SpriteRenderer* original = _renderer.get();
        if (!original) return nullptr;
        arrow = &gameObject().scene().instantiate(original->gameObject(), &gameObject());
    }
    // Tweens left over from the last use would overwrite the reset below.
    engine::TweenManager::current().kill(*arrow);
    if (auto* sprite = arrow->getComponent<engine::SpriteRenderer>()) engine::TweenManager::current().kill(*sprite);
    arrow->transform().setLocalPosition({});
    arrow->transform().setLocalScale({});
    if (auto* sprite = arrow->getComponent<engine::SpriteRenderer>()) sprite->color = kFresh;
    return arrow;
}

engine::Routine SpeedUpObj::Chain()
{
    engine::GameObject* arrow = TakeArrow();
    if (!arrow) co_return;
    const engine::Ref<engine::GameObject> held(arrow);
    using engine::TransformTweens;
    TransformTweens::localMoveAxis(*arrow, engine::Axis::Z, 1.f, 2.f).setEase(engine::Ease::Linear);
    TransformTweens::scaleTo(*arrow, 1.f, 0.5f).setEase(engine::Ease::Linear);
    auto* sprite = arrow->getComponent<engine::SpriteRenderer>();
    if (sprite) engine::RendererTweens::tint(*sprite, kRisen, 0.75f).setEase(engine::Ease::Linear);
    co_await engine::Wait::seconds(0.5f);
    startRoutine(Chain(), "Chain");
    // The waits add up to 0.5 + 1 + 0.5 = 2 s, the length of the rise, so the fade ends as the
    // arrow reaches the top. With a start every 0.5 s, about four arrows are in flight.
    co_await engine::Wait::seconds(1.f);
    if (engine::GameObject* a = held.get())
        if (auto* s = a->getComponent<engine::SpriteRenderer>()) {
            engine::Color faded = s->color;
            faded.a = 0.f;
            engine::RendererTweens::tint(*s, faded, 0.5f).setEase(engine::Ease::Linear);
        }
    co_await engine::Wait::seconds(0.5f);
    if (held) _upPool.push_back(held);
}

void SpeedUpObj::fields(engine::FieldVisitor& v) { v.field("_renderer", _renderer); }
