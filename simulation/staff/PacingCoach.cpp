/*
 * Moves a coach with two routines, an endless patrol and a single walk back to bornPos, of which
 * one runs at a time. Work and PlayIdleAnim both stop the two routines before starting their own,
 * and both routines move him through WalkTo. With the constants here a full round takes 1.01 +
 * 3.267 + 2.01 + 3.267 + 1.01 = 10.564 s.
 */
#include "simulation/staff/PacingCoach.h"

#include "engine/core/GameObject.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "framework/client/MyClient.h"

void PacingCoach::start()
{
    Staff::start();
    bornPos = transform().position();
    isInit = true;
}

void PacingCoach::Work()
{
    if (isWork) return;
    isWork = true;
    Staff::Work();
    stopRoutine(m_return);
    stopRoutine(m_patrol);
    m_patrol = startRoutine(Patrol(), "Patrol");
}

void PacingCoach::PlayIdleAnim()
{
    // Placement idles him before his post is known: he idles where he stands.
    if (!isInit) {
        Staff::PlayIdleAnim();
        return;
    }
    stopRoutine(m_patrol);
    stopRoutine(m_return);
    m_return = startRoutine(Return(), "Return");
}

void PacingCoach::WalkTo(engine::Vector3 to, float seconds)
{
    // A walk cut short leaves its tween behind, which would pull the same object along with the
    // new one.
    engine::TweenManager::current().kill(gameObject());
    path = {transform().position(), to};
    engine::TransformTweens::path(gameObject(), {path[0], path[1]}, seconds, engine::PathType::Linear, true)
        .setEase(engine::Ease::Linear);
    Play("walk");
}

void PacingCoach::Teach()
{
    transform().setLocalEulerAngles({0.f, 0.f, 0.f});
    Play("teach");
}

engine::Routine PacingCoach::Patrol()
{
    for (;;) {
        // Asked again each round, so a changed SceneIndex counts from the next round on.
        const std::array<engine::Vector3, 3> stops = Stops(bornPos, MyClient::SceneIndex);
        WalkTo(stops[0], WalkTime);
        co_await engine::Wait::seconds(WalkTime + Settle);
        Teach();
        co_await engine::Wait::seconds(TeachTime);
        WalkTo(stops[1], CrossTime);
        co_await engine::Wait::seconds(CrossTime + Settle);
        Teach();
        co_await engine::Wait::seconds(TeachTime);
        WalkTo(stops[2], WalkTime);
        co_await engine::Wait::seconds(WalkTime + Settle);
    }
}

engine::Routine PacingCoach::Return()
{
    WalkTo(bornPos, WalkTime);
    co_await engine::Wait::seconds(WalkTime + Settle);
    // The base version is named on purpose: the override here would stop this routine and start
    // the walk back again.
    Staff::PlayIdleAnim();
    isWork = false;
    transform().setLocalEulerAngles({0.f, 0.f, 0.f});
}
