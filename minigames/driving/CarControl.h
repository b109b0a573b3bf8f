#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Body;
class ClipPlayer;
class GameObject;
}  // namespace engine

// The car of a driving level: moved by hand each physics step (never by forces), steered by
// the wheel's axis, and losing a life per hit with a 2 s grace after each.
class CarControl : public engine::Behaviour {
public:
    engine::Ref<engine::ClipPlayer> car_anim;
    int blood = 2;
    float rotate = 0.f;
    std::vector<engine::Ref<engine::GameObject>> wheels;
    float smoothing = 1.5f;

    // A hit by a course object; a traffic light's costs a life without vibration or punch.
    // Nothing during the grace period or once the level has ended.
    void Hit(bool isTrafficLight);
    // False during the grace period after a counted hit.
    bool CanBeHit() const { return m_hitAble; }

    void fields(engine::FieldVisitor& v) override;

protected:
    void awake() override;
    void fixedUpdate() override;

private:
    engine::Ref<engine::Body> m_body;
    engine::Ref<engine::GameObject> m_rig;
    bool m_hitAble = true;
};
