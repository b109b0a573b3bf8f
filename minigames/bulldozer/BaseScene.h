#pragma once

#include "engine/core/Behaviour.h"

#include <functional>

namespace TuiTu {

// Root of the puzzle's object tree: starts a level on every entry, clears it on leaving.
class BaseScene : public engine::Behaviour {
public:
    // `action` once after `seconds` of game time; dies when the tree is switched off.
    void SetDelayIE(std::function<void()> action, float seconds);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
};

}  // namespace TuiTu
