#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/student/State.h"
#include "simulation/student/StudentData.h"

#include <functional>
#include <string>

namespace engine {
class ClipPlayer;
class GameObject;
class NavAgent;
}  // namespace engine

class Emoji;

// A person on the map (passer-by, enrolled or temporary student): walks with the path-finding
// agent, tests for arrival every physics step, runs the state machine and picks its next
// facility. Stations and controllers move and animate it through the operations below.
class Student : public GF::MVC::ComponentEx {
public:
    using Callback = std::function<void(Student&)>;

    bool isReady2Graduate = false;
    StudentData data;
    bool isIll = false;
    engine::Ref<engine::GameObject> objShadow;
    engine::Ref<engine::NavAgent> _ai;
    // The agent's graph mask selects the navigation graph: 1 between facilities, 2 inside one.
    engine::Ref<engine::NavAgent> _seeker;
    engine::Ref<engine::ClipPlayer> _anim;
    engine::Ref<Emoji> emoji;
    float moveSpeed = 7.5f;
    float runSpeed = 12.5f;
    State curState = State::Npc;
    bool isGuide = false;
    Callback _callback;
    State lastState = State::Npc;
    engine::Tween idleTween;
    bool isShow = false;
    engine::Tween toastTween;

    // Binds the record and the model's parts; sends the person to a wander point.
    void InitData(StudentData record);
    // Records the state and does what entering it does (walk, run, stay, ...).
    void ChangeState(State state);
    // Chooses and enters the next activity.
    void NextToDo();
    // Walks to pos; the callback fires once on arrival, taking effect one frame after the call.
    void Move2Pos(engine::Vector3 pos, Callback callback, const std::string& anim);
    void SetPos(engine::Vector3 pos);
    void StopMove(engine::Vector3 euler, bool setPos);
    bool IsMove() const;
    void HideShadow(bool hide);
    void ChangeAnim(const std::string& anim);
    void PlayIdle();
    void PlayMoneyEffect(float gain);
    void Delay2ShowToast(float delay, State state);

    // The draw of the next activity: the state for a draw c in [0, total) over the current
    // map's chain, and the total; exposed so the bands can be tested.
    struct Band {
        State state;
        int upper;
    };
    std::vector<Band> NextToDoBands() const;
    // w(s) = 100 - (s x 100) / (s + 80), truncated.
    static int SkillWeight(float skill);
    // Draws of the weighted choice before a repeat of the last state is accepted.
    static constexpr int MaxNextToDoDraws = 100;

    static constexpr float ClipSpeed = 2.f;
    // Whether the student has been sent out of the school (graduated) and is on its way.
    bool IsLeaving() const { return m_leaving; }

protected:
    void onEnable() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    engine::Routine ConsumeRepletion();
    engine::Routine ChangeIdlePos();
    engine::Routine HandOverCallback(Callback callback);
    void StartHunger();
    void OnArrival();
    void IdlePause();
    void Walk(engine::Vector3 pos, const std::string& anim, float baseSpeed);
    void AgentOn();
    void SetGraphMask(int mask);
    void RequestPath();
    float SpeedFor(float base) const;

    bool m_leaving = false;
};
