#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/kit/SideBarPulse.h"
#include "ui/kit/SideBarSlide.h"

namespace engine {
class GameObject;
}

// The side-bar button that comes out once the bus students have left (the game manager's
// TemporaryOver) and goes in when a new bus is sent (TemporaryHide); a tap opens their
// earnings. Whether it is out is kept under "ShowTemporary" across starts.
class TemporaryItem : public engine::Behaviour {
public:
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
    void SetColumnSpacing(float y) const;

    SideBarSlide m_slide;
    SideBarPulse m_pulse;
};
