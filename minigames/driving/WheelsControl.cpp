#include "minigames/driving/WheelsControl.h"

#include "engine/core/GameObject.h"
#include "minigames/driving/GameControl.h"

void WheelsControl::update()
{
    const GameControl* control = GameControl::Instance.get();
    if (!control || control->curSpeed == 0.f) return;
    // Per frame, not per second: the spin only has to look fast.
    transform().rotate({control->curSpeed * static_cast<float>(control->dir) * 3000.f, 0.f, 0.f});
}
