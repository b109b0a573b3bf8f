#pragma once

#include "engine/core/Ref.h"
#include "engine/time/Tween.h"

#include <memory>

namespace engine {
class GameObject;
}

// The pulse of a side-bar button that waits for the player: at scale 1 for 5 s of game time,
// then four linear swings to scale 1.1 of 0.25 s each (out, back, out, back), and again.
class SideBarPulse {
public:
    static constexpr float kWaitSeconds = 5.f;
    static constexpr float kSwingSeconds = 0.25f;
    static constexpr float kScale = 1.1f;
    static constexpr int kSwings = 4;

    SideBarPulse() : _tween(std::make_shared<engine::Tween>()) {}
    ~SideBarPulse() { Stop(); }
    SideBarPulse(const SideBarPulse&) = delete;
    SideBarPulse& operator=(const SideBarPulse&) = delete;

    // Starts over from scale 1 (a running pulse restarts).
    void Start(engine::GameObject& target);
    // Stops and puts the target back at scale 1.
    void Stop();
    bool running() const { return _tween->isActive(); }

private:
    static void Cycle(const engine::Ref<engine::GameObject>& target, const std::shared_ptr<engine::Tween>& slot);

    engine::Ref<engine::GameObject> _target;
    // Shared with the cycle's completion, which puts the next cycle in it.
    std::shared_ptr<engine::Tween> _tween;
};
