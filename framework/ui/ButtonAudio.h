#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

// The click sound of a button or toggle on the same object: "BTN" once per click, and once
// per toggle switched on (switching off is silent).
class ButtonAudio : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Toggle> tlg;

protected:
    void awake() override;

private:
    static void PlayClick();
};
