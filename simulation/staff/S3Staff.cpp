/*
 * Walks a coach back and forth between bornPos and a list of way points, with two named routines
 * that replace each other. DoWork stores the points and starts Patrol, and PlayIdleAnim swaps it
 * for Return, which ends in the base idle. Positions are read from the live objects for each walk,
 * so points that move or vanish are taken into account on the next one. A full round takes 2 x
 * (10.01 + 3.267) = 26.554 s.
 */
#include "simulation/staff/S3Staff.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"

#include <algorithm>

namespace {

constexpr const char* PatrolRoutine = "Patrol";
constexpr const char* ReturnRoutine = "Return";
constexpr const char* Gestures[] = {"teach", "command1", "command2"};

}  // namespace

void S3Staff::start()
{
    bornPos = transform().position();
    rotate = transform().eulerAngles();
    isInit = true;
}

void S3Staff::DoWork(const std::vector<engine::Ref<engine::GameObject>>* trans)
{
    if (_isWork) return;
    pos = trans ? *trans : std::vector<engine::Ref<engine::GameObject>>{};
    _isWork = true;
    Staff::Work();
    // Also true when the list has entries but none of their objects exists any longer.
    if (WayPoints().empty()) {
        Play("teach");
        return;
    }
    stopRoutine(ReturnRoutine);
    stopRoutine(PatrolRoutine);
    startRoutine(Patrol(), PatrolRoutine);
}

void S3Staff::PlayIdleAnim()
{
    if (isInit) {
        // Cleared before the walk home, so a DoWork during that walk is accepted and stops Return.
        _isWork = false;
        if (!WayPoints().empty()) {
            stopRoutine(PatrolRoutine);
            stopRoutine(ReturnRoutine);
            startRoutine(Return(), ReturnRoutine);
            return;
        }
    }
    Staff::PlayIdleAnim();
}

std::vector<engine::Vector3> S3Staff::WayPoints() const
{
    std::vector<engine::Vector3> points;
    for (const engine::Ref<engine::GameObject>& p : pos)
        if (const engine::GameObject* o = p.get()) points.push_back(o->transform().position());
    return points;
}

void S3Staff::WalkThrough(const std::vector<engine::Vector3>& route)
{
    engine::TweenManager::current().kill(gameObject());
    // The route starts where he stands now, so a patrol broken off halfway goes on from there
    // without a jump.
    path.assign(1, transform().position());
    path.insert(path.end(), route.begin(), route.end());
    engine::TransformTweens::path(gameObject(), path, WalkTime, engine::PathType::Linear, true)
        .setEase(engine::Ease::Linear);
    Play("walk");
}

void S3Staff::Gesture()
{
    transform().setEulerAngles(rotate);
    // The index must stay within 0 to 2, the three entries of Gestures.
    Play(Gestures[engine::Platform::current().random().range(0, 3)]);
}

engine::Routine S3Staff::Patrol()
{
    for (;;) {
        std::vector<engine::Vector3> out{bornPos};
        const std::vector<engine::Vector3> points = WayPoints();
        out.insert(out.end(), points.begin(), points.end());
        WalkThrough(out);
        co_await engine::Wait::seconds(WalkWait);
        Gesture();
        co_await engine::Wait::seconds(GestureTime);
        std::vector<engine::Vector3> back = WayPoints();
        // Way points A, B are walked as B, A, bornPos on the way back.
        std::reverse(back.begin(), back.end());
        back.push_back(bornPos);
        WalkThrough(back);
        co_await engine::Wait::seconds(WalkWait);
        Gesture();
        co_await engine::Wait::seconds(GestureTime);
    }
}

engine::Routine S3Staff::Return()
{
    std::vector<engine::Vector3> back = WayPoints();
    std::reverse(back.begin(), back.end());
    back.push_back(bornPos);
    WalkThrough(back);
    co_await engine::Wait::seconds(WalkWait);
    // Calling the override instead would start Return again without end.
    Staff::PlayIdleAnim();
    _isWork = false;
    transform().setEulerAngles(rotate);
}
