#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/AnimationEventReceiver.h"

#include <string>

namespace engine {
class GameObject;
}

// On an excavator model: soil hanging from the bucket while it digs ("drag"), a heap where it
// drops it ("put", gone after 5 s). The events name the excavator they were registered for.
class WajuejiEvent : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static constexpr float PutLife = 5.f;

    engine::Ref<engine::GameObject> objDrag;
    // The bucket point, set on the scene object.
    engine::Ref<engine::GameObject> EftNode;

    void Drag(const std::string& id);
    void Put(const std::string& id);
    void onAnimationEvent(const engine::AnimationEvent& event) override;
    void fields(engine::FieldVisitor& v) override;

private:
    bool IsMine(const std::string& id) const;
};
