#pragma once

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

#include <functional>

namespace TuiTu {

// Root of the puzzle's object tree: starts a level on every entry, clears it on leaving.
class BaseScene : public engine::Behaviour {
public:
    // `action` once after `seconds` of game time; dies when the tree is switched off.
    void SetDelayIE(std::function<void()> action, float seconds);

protected:
    // A member coroutine: clang 14 cannot emit a free or static one under the fuzz build's
    // sanitizers ("cannot represent a difference across sections").
    engine::Routine DelayIE(std::function<void()> action, float seconds);
    // The level's HUD; a panel not shipped yet is logged and the level plays on.
    static void OpenHud();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
};

}  // namespace TuiTu
