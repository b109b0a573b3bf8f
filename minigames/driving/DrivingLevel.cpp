/*
 * Shares lookups, sounds and timers among the course behaviours. Searches climb to the level's
 * root and then descend from it, which keeps them within one level. The sound calls do nothing
 * when there is no audio manager.
 */
#include "minigames/driving/DrivingLevel.h"

#include "engine/core/GameObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/time/TweenManager.h"
#include "framework/audio/AudioManager.h"
#include "minigames/driving/CarControl.h"
#include "minigames/driving/GameControl.h"

namespace DrivingLevel {

engine::GameObject& RootOf(engine::GameObject& object)
{
    // Without a controller or GameTrans this is null, and the climb ends at the topmost ancestor.
    const engine::GameObject* trans = GameControl::Instance ? GameControl::Instance->GameTrans.get() : nullptr;
    engine::GameObject* at = &object;
    while (at->parent() && at->parent() != trans) at = at->parent();
    return *at;
}

engine::GameObject* FindTagged(engine::GameObject& root, std::string_view tag)
{
    // The root itself is tested first, so it can be the result.
    if (root.compareTag(tag)) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (engine::GameObject* found = FindTagged(*root.child(i), tag)) return found;
    return nullptr;
}

CarControl* CarOf(engine::GameObject& body)
{
    return body.getComponentInParent<CarControl>();
}

bool IsWheelTag(std::string_view tag)
{
    // Exact matches only; other tags containing "Wheel" are refused.
    return tag == "F_Wheel" || tag == "B_Wheel";
}

void PlaySound(const std::string& clip, bool loop)
{
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(clip, loop);
}

void StopSound(const std::string& clip)
{
    if (AudioManager::Instance) AudioManager::Instance->StopSound(clip);
}

engine::Tween Timer(engine::Object& target, float seconds, std::function<void()> action)
{
    // The tween's setter is empty: it serves only for its duration and its completion call.
    return engine::TweenManager::current()
        .fromTo<float>(&target, [](float) {}, 0.f, 1.f, seconds)
        .setEase(engine::Ease::Linear)
        .setClock(engine::TweenTime::Game)
        .onComplete(std::move(action));
}

void PlayEffects(engine::GameObject* object)
{
    if (!object) return;
    // The list already reaches the systems below, so each is started by itself with play(false).
    for (engine::ParticleSystem* effect : object->getComponentsInChildren<engine::ParticleSystem>(true))
        effect->play(false);
}

}  // namespace DrivingLevel
