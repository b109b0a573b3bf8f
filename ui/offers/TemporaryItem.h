#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "engine/time/Tween.h"

namespace engine {
class GameObject;
}

// The side-bar button that comes out once the bus students have left (the game manager's
// TemporaryOver) and goes in when a new bus is sent (TemporaryHide); a tap opens their
// earnings. Whether it is out is kept under "ShowTemporary" across starts.
class TemporaryItem : public engine::Behaviour {
public:
    static constexpr float kSlide = 280.f;

    // The part that pulses.
    engine::Ref<engine::GameObject> transBg;
    bool isShow = false;

    void Show();
    void Hide();
    void OnClick();

    void fields(engine::FieldVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    engine::GameObject* Holder() const;
    void SetColumnSpacing(float y) const;

    engine::Tween m_slide;
    engine::RoutineHandle m_pulse;
};
