/*
 * Runs one practice ride from walk-up to dismount. Use sends the student to the bike, and the
 * arrival callback starts Wait2Drive, which seats the rider, plays three clips in turn, moves the
 * instructor and settles the result through EndRide. The routine rechecks the rider after each
 * wait, since the student can leave while it is suspended. m_student is set for the length of the
 * clips, so that the level-up callbacks can carry the rider over to the new model.
 */
#include "stations/cars/Moto_Moto.h"

#include "engine/core/GameObject.h"
#include "engine/media/ClipPlayer.h"
#include "engine/platform/Platform.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "engine/time/Wait.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "simulation/staff/Staff_Moto.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"
#include "stations/cars/VehicleClips.h"

namespace {

constexpr int SkillProperty = 10;
constexpr int PayProperty = 5;
constexpr int SkillBuff = 21;
constexpr int PayBuff = 25;
constexpr float BarTime = 1.f;
constexpr float RunDistance = 15.f;
constexpr float RunTime = 1.f;
const engine::Vector3 Approach{0.f, 0.35f, 3.f};
const engine::Vector3 GetOffWalk{0.f, 0.f, 5.f};
// The riding pose, in the frame of the seat part of the model.
const engine::Vector3 SeatPosition{-3.f, 173.f, -43.f};
const engine::Vector3 SeatRotation{77.6f, 13.8f, 97.36f};
constexpr float StudentScale = 0.01f;

}  // namespace

void Moto_Moto::start()
{
    Station::start();
    if (GF::Equipment* e = data.get()) {
        // The callbacks go through a Ref, so one that fires after the bike is gone does nothing.
        engine::Ref<Moto_Moto> self(this);
        e->LevelUpBrforeCallback.push_back([self] {
            if (Moto_Moto* bike = self.get()) bike->LevelUpBefroe();
        });
        e->LevelUpCallback.push_back([self] {
            if (Moto_Moto* bike = self.get()) bike->LevelUp();
        });
    }
    _anim.clear();
    for (engine::ClipPlayer* player : gameObject().getComponentsInChildren<engine::ClipPlayer>(true)) _anim.emplace_back(player);
    FindBody();
}

void Moto_Moto::FindBody()
{
    // Cleared first, so a missing model or part leaves it null and Seat falls back to the bike
    // object.
    objBody = nullptr;
    engine::GameObject* model = data ? data->ObjCur.get() : nullptr;
    if (!model) return;
    if (engine::GameObject* frame = model->findChild("motuocheguge001")) objBody = frame->findChild("motuocheguge003");
}

void Moto_Moto::Use(Student& s)
{
    engine::Ref<Moto_Moto> self(this);
    TakeOne(s, State::DoMoto, Position() + Approach, [self](Student& st) {
        if (Moto_Moto* bike = self.get()) bike->Drive(st);
    });
}

void Moto_Moto::Drive(Student& s) { startRoutine(Wait2Drive(engine::Ref<Student>(&s)), "Wait2Drive"); }

void Moto_Moto::PlayAnim(const std::string& clip)
{
    VehicleClips::Play(_anim, clip);
}

// The pose and the scale of 1 are in the body's frame, so Seat must run again whenever the body is
// replaced; Dismount sets the scale back to 0.01.
void Moto_Moto::Seat(Student& s)
{
    engine::GameObject* body = objBody ? objBody.get() : &gameObject();
    s.gameObject().setParent(body, false);
    s.transform().setLocalPosition(SeatPosition);
    s.transform().setLocalEulerAngles(SeatRotation);
    s.transform().setLocalScale({1.f, 1.f, 1.f});
}

// Moves the instructor by dx on its local x axis within RunTime, then zeroes its rotation. Over a
// full ride Wait2Drive passes -15 and then +15, so it ends where it began; the first run takes 1
// second and is over well before Ride2 ends.
void Moto_Moto::InstructorRun(float dx, float yaw, bool thenWork)
{
    GF::Staff* staff = OwnStaff();
    if (!staff) return;
    engine::GameObject& coach = staff->gameObject();
    coach.transform().setLocalEulerAngles({0.f, yaw, 0.f});
    if (auto* instructor = dynamic_cast<Staff_Moto*>(staff))
        instructor->Run();
    else
        staff->Work();
    engine::Ref<GF::Staff> who(staff);
    engine::TransformTweens::localMoveBy(coach, {dx, 0.f, 0.f}, RunTime).onComplete([who, thenWork] {
        GF::Staff* st = who.get();
        if (!st) return;
        st->transform().setLocalEulerAngles({});
        if (thenWork)
            st->Work();
        else
            st->PlayIdleAnim();
    });
}

engine::Routine Moto_Moto::Wait2Drive(engine::Ref<Student> student)
{
    // A rider taken elsewhere (it left the school) or gone gets off and frees the bike.
    const auto stillRiding = [&student] { return student && student->curState == State::DoMoto; };
    if (!stillRiding()) {
        Release();
        co_return;
    }
    m_student = student;
    student->StopMove({}, true);
    if (student->_anim) student->_anim->play("drivemotuo");
    Seat(*student);
    student->HideShadow(true);
    PlayAnim("motuoche1");
    co_await engine::Wait::seconds(Ride1);
    if (stillRiding()) {
        PlayAnim("motuoche2");
        InstructorRun(-RunDistance, 90.f, true);
        co_await engine::Wait::seconds(Ride2);
    }
    if (stillRiding()) {
        PlayAnim("motuoche3");
        InstructorRun(RunDistance, -90.f, false);
        co_await engine::Wait::seconds(Ride3);
    }
    // Cleared before the rider gets off, or a later LevelUp would seat it again.
    m_student = nullptr;
    if (!stillRiding()) {
        if (student) Dismount(*student);
        Release();
        co_return;
    }
    EndRide(*student);
    co_await engine::Wait::seconds(GetOff);
    // EndRide has already cleared IsWork; only the state change and the served count wait for the
    // walk away, and a student that left meanwhile gets neither.
    if (stillRiding()) {
        student->ChangeState(State::MotoComplete);
        if (FacilityController* course = Controller()) course->CountServed();
    }
}

void Moto_Moto::EndRide(Student& s)
{
    // With InjuryPercent at 5, rolls of 0 to 4 injure. An injured rider gains no skill, but the
    // pay below is the same for both outcomes.
    if (engine::Platform::current().random().range(0, 100) < InjuryPercent) {
        s.isIll = true;
        if (Emoji* bubble = s.emoji.get()) bubble->ShowIll(true);
    } else {
        const float old = s.data.SubjectTwoSpeed;
        s.data.SubjectTwoSpeed += OwnStaffBuff(SkillBuff, Property(SkillProperty), true);
        if (Emoji* bubble = s.emoji.get())
            bubble->ShowMoto(Emoji::SkillFraction(old), Emoji::SkillFraction(s.data.SubjectTwoSpeed), BarTime);
    }
    const float pay = OwnStaffBuff(PayBuff, Property(PayProperty), true);
    // Must come before Move2Pos, which starts from the position set here: 3 units along z from
    // Approach plus 5 from GetOffWalk send the student 8 units from the bike.
    Dismount(s);
    s.PlayMoneyEffect(pay);
    s.Delay2ShowToast(0.f, State::Graduate);
    if (data) data->IsWork = false;
    s.Move2Pos(s.transform().position() + GetOffWalk, nullptr, "walk");
}

void Moto_Moto::Dismount(Student& s)
{
    engine::GameObject* node = MapPoint::Instance ? MapPoint::Instance->StudentNode.get() : nullptr;
    s.gameObject().setParent(node, false);
    s.transform().setLocalScale({StudentScale, StudentScale, StudentScale});
    s.transform().setPosition(Position() + Approach);
    s.transform().setEulerAngles({});
    s.HideShadow(false);
}

// Moves the rider to the bike object, which outlasts the model, until LevelUp seats it on the new
// body.
void Moto_Moto::LevelUpBefroe()
{
    // The rider would go with the old model.
    if (Student* s = m_student.get()) s->gameObject().setParent(&gameObject(), true);
}

void Moto_Moto::LevelUp()
{
    // Has to precede Seat, which parents the rider to objBody; until this call that still refers
    // to the old model.
    FindBody();
    if (Student* s = m_student.get()) Seat(*s);
}
