#pragma once

#include "engine/core/Math.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "simulation/facility/Staff.h"

#include <array>

// A coach who paces in front of the class while it works: to one end of the row, teaches,
// to the other end, teaches, back to the middle, and round again; when the class is done he
// walks back to his post and idles. A Work while he walks back is ignored.
class PacingCoach : public GF::Staff {
public:
    static constexpr float WalkTime = 1.f;
    static constexpr float CrossTime = 2.f;
    // A wait outlasts its walk a little, so the next tween starts from the walk's end.
    static constexpr float Settle = 0.01f;
    static constexpr float TeachTime = 3.267f;

    engine::Vector3 bornPos;
    std::array<engine::Vector3, 2> path{};
    bool isWork = false;
    bool isInit = false;

    void Work() override;
    void PlayIdleAnim() override;

    // The patrol's three stops A, B, C from the post, on map `sceneIndex`.
    virtual std::array<engine::Vector3, 3> Stops(engine::Vector3 born, int sceneIndex) const = 0;

protected:
    void start() override;

private:
    engine::Routine Patrol();
    engine::Routine Return();
    // Stops every tween of the model and walks from where it is to `to` in `seconds`.
    void WalkTo(engine::Vector3 to, float seconds);
    void Teach();

    engine::RoutineHandle m_patrol;
    engine::RoutineHandle m_return;
};
