#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "simulation/facility/Staff.h"

#include <vector>

namespace engine {
class GameObject;
}

// The coach of a map-3 ground: while its machines work he walks from his post through the
// cabinet's way points and back, gesturing at each end; once they stop he walks home. Each
// walk takes the same 10 s whatever its length.
class S3Staff : public GF::Staff {
public:
    static constexpr float WalkTime = 10.f;
    static constexpr float WalkWait = 10.01f;
    static constexpr float GestureTime = 3.267f;

    engine::Vector3 bornPos;
    engine::Vector3 rotate;
    bool isInit = false;
    std::vector<engine::Vector3> path;
    bool _isWork = false;
    std::vector<engine::Ref<engine::GameObject>> pos;

    // Starts the patrol over these way points (none or empty: he teaches where he stands).
    void DoWork(const std::vector<engine::Ref<engine::GameObject>>* trans);
    void PlayIdleAnim() override;

protected:
    void start() override;

private:
    engine::Routine Patrol();
    engine::Routine Return();
    // The way points' current positions (those still in the scene), in route order.
    std::vector<engine::Vector3> WayPoints() const;
    void WalkThrough(const std::vector<engine::Vector3>& route);
    void Gesture();
};
