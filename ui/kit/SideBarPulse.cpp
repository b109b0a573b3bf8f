/*
 * Runs an endless scale pulse by chaining tweens: the completion of one cycle starts the next in
 * the same shared slot. Start goes through Stop, so a former target is back at scale 1 before the
 * new one begins.
 */
#include "ui/kit/SideBarPulse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/TransformTweens.h"

void SideBarPulse::Start(engine::GameObject& target)
{
    Stop();
    _target = &target;
    Cycle(_target, _tween);
}

void SideBarPulse::Stop()
{
    _tween->kill();
    if (engine::GameObject* target = _target.get()) target->transform().setLocalScale({1.f, 1.f, 1.f});
    _target = nullptr;
}

void SideBarPulse::Cycle(const engine::Ref<engine::GameObject>& target, const std::shared_ptr<engine::Tween>& slot)
{
    engine::GameObject* object = target.get();
    if (!object) return;
    object->transform().setLocalScale({1.f, 1.f, 1.f});
    // Weak, because the slot holds the tween and the tween its callback: a shared pointer would
    // keep the slot alive through itself. Once the owner is gone, the lock fails and the chain
    // ends.
    const std::weak_ptr<engine::Tween> weakSlot = slot;
    *slot = engine::TransformTweens::scaleTo(*object, kScale, kSwingSeconds)
                .setEase(engine::Ease::Linear)
                .setLoops(kSwings, engine::LoopType::Yoyo)
                .setDelay(kWaitSeconds)
                .setClock(engine::TweenTime::Game)
                .onComplete([target, weakSlot] {
                    if (const auto s = weakSlot.lock()) Cycle(target, s);
                });
}
