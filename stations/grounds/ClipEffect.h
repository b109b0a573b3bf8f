#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/AnimationEventReceiver.h"

#include <string>

namespace engine {
class GameObject;
}

// What the clip-event receivers on the machine models share: the model's "cheshen" part, and
// one effect from the "effect" bundle, made on first use and shown again on every later one.
class ClipEffect : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::GameObject> objEffect;
    engine::Ref<engine::GameObject> Node;

    void HideEft();

    // An effect from the "effect" bundle under `parent` at `local`; null (logged) when the
    // bundle has none.
    static engine::GameObject* MakeEffect(const std::string& name, engine::GameObject* parent, engine::Vector3 local);
    // Shows the effect and plays its particles.
    static void Play(engine::GameObject& effect);

protected:
    void start() override;
    // The one effect, made once, put under Node at `local`, shown and played.
    void ShowOnce(const std::string& name, engine::Vector3 local);
};
