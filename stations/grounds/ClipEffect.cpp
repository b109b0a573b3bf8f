/*
 * Loads, places and replays the particle effects that clip events ask for. ShowOnce keeps its
 * effect in objEffect and HideEft only deactivates it, so the next call can reuse the same object.
 */
#include "stations/grounds/ClipEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/media/ParticleSystem.h"
#include "framework/assets/AssetManager.h"
#include "framework/client/MyDebug.h"

void ClipEffect::start()
{
    // A Node that is already set is kept; the search only fills an empty one.
    if (!Node) Node = gameObject().findChild("cheshen");
}

engine::GameObject* ClipEffect::MakeEffect(const std::string& name, engine::GameObject* parent, engine::Vector3 local)
{
    auto effect = AssetManager::Instance().LoadAsset<engine::Template>("effect", name);
    if (!effect) {
        MyDebug::LogError("no effect \"" + name + "\"");
        return nullptr;
    }
    engine::GameObject& obj = effect->instantiate(parent);
    obj.transform().setLocalPosition(local);
    return &obj;
}

void ClipEffect::Play(engine::GameObject& effect)
{
    effect.setActive(true);
    for (engine::ParticleSystem* p : effect.getComponentsInChildren<engine::ParticleSystem>(true)) p->play();
}

void ClipEffect::ShowOnce(const std::string& name, engine::Vector3 local)
{
    engine::GameObject* parent = Node ? Node.get() : &gameObject();
    // Once the effect exists, `name` is no longer looked at; only a lost or failed effect is made
    // anew.
    if (!objEffect) objEffect = MakeEffect(name, parent, local);
    engine::GameObject* effect = objEffect.get();
    if (!effect) return;
    // Parent and position are set on every call, as Node or `local` may differ from last time.
    effect->setParent(parent, false);
    effect->transform().setLocalPosition(local);
    Play(*effect);
}

void ClipEffect::HideEft()
{
    if (engine::GameObject* effect = objEffect.get()) effect->setActive(false);
}
