/*
 * Takes one student through a group drive: Use books the car and walks the student over, Ready
 * hides it aboard and reports to the ground, and DoWork plays the clip and starts the timed
 * service. The fields _student, m_boarded and m_driving hold the stage reached, and both ways out,
 * the completion callback in DoWork and Lost, reset all three. Callbacks keep an engine::Ref to
 * the car and test it, as the car may be gone when they run.
 */
#include "stations/grounds/Shicao_che.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/Wait.h"
#include "framework/bus/MSG.h"
#include "simulation/controllers/S3SC.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/grounds/ClipEffect.h"
#include "stations/grounds/ShicaoEvent.h"

// The two null entries sit where the other machines pass a StudentData speed field and an Emoji
// method. The approach point stays empty too, because Use walks to Offset instead.
Shicao_che::Shicao_che()
    : Machine({State::DoSC, State::SCComplete, {}, "shicao", 57, 56, 0, nullptr, nullptr, GF::MVC::MSG::SCComplete})
{
}

void Shicao_che::fields(engine::FieldVisitor& v)
{
    Machine::fields(v);
    v.field("m_CarType", m_CarType);
    v.field("Offset", Offset);
}

void Shicao_che::start()
{
    // The receivers on the models imitate the same machine as their car.
    for (ShicaoEvent* e : gameObject().getComponentsInChildren<ShicaoEvent>(true)) e->m_CarType = m_CarType;
    Machine::start();
}

std::vector<engine::AnimationEvent> Shicao_che::ClipEvents() const
{
    // In the ZTC clip effect 1 is shown at 1009 and hidden at 1045. The WJJ clip shows effect 1 at
    // 202 and effect 2 at 298 and has no hide event.
    switch (m_CarType) {
    case CarType::ZTC:
        return {Event(1009, "ShowEft", 1), Event(1045, "HideEft")};
    case CarType::WJJ:
        return {Event(202, "ShowEft", 1), Event(298, "ShowEft", 2)};
    default:
        return {};
    }
}

S3SC* Shicao_che::Ground3SC() const { return dynamic_cast<S3SC*>(Controller()); }

void Shicao_che::Use(Student& s)
{
    _student = &s;
    // Stays false during the whole walk, so a DoWork that comes too early stops at its guard.
    m_boarded = false;
    m_driving = false;
    if (data) data->IsWork = true;
    s.ChangeState(State::DoSC);
    engine::Ref<Shicao_che> self(this);
    WalkIn(s, Position() + Offset, [self](Student& st) {
        if (Shicao_che* car = self.get()) car->Ready(st);
    }, "walk", [self] {
        if (Shicao_che* car = self.get()) car->Lost();
    });
}

void Shicao_che::Ready(Student& s)
{
    s.StopMove(s.transform().eulerAngles(), false);
    Hide(s);
    // Set before the ground is told: if that call leads straight to DoWork, its guard would
    // otherwise turn this car away.
    m_boarded = true;
    startRoutine(WatchBoarded(engine::Ref<Student>(&s)), "WatchBoarded");
    if (S3SC* ground = Ground3SC()) ground->Ready();
}

engine::Routine Shicao_che::WatchBoarded(engine::Ref<Student> s)
{
    // Polled by pointer: the condition owns nothing. A watch left from an earlier student (the
    // car was given another since) ends without a word.
    const engine::Ref<Student>* watched = &s;
    const Shicao_che* car = this;
    // watched points at this coroutine's own parameter, which lives as long as the wait does. The
    // drive starting, a new booking, a destroyed student or a changed state each end it.
    co_await engine::Wait::until([watched, car] {
        return car->m_driving || car->_student.get() != watched->get() || !*watched ||
               (*watched)->curState != State::DoSC;
    });
    // A destroyed student gives null on both sides, so the comparison still holds and the car is
    // released.
    if (!m_driving && _student.get() == s.get()) Lost();
}

void Shicao_che::DoWork()
{
    Student* s = _student.get();
    // A car with nobody aboard ignores the start, and so does one already driving.
    if (!s || !m_boarded || m_driving) return;
    m_driving = true;
    LoadEft();
    if (MachineGround* ground = Ground()) ground->StaffWork();
    const float time = GetTime();
    PlayAnim(SpeedFor(time), m_lesson.clip);
    engine::Ref<Shicao_che> self(this);
    WaitService(*s, time, [self](Student& st) {
        Shicao_che* car = self.get();
        if (!car) return;
        if (engine::GameObject* dust = car->objEffect.get()) dust->setActive(false);
        // Cleared before Finish, so a student booked while Finish runs is not wiped out
        // afterwards.
        car->_student = nullptr;
        car->m_boarded = false;
        car->m_driving = false;
        car->Finish(st);
    }, [self] {
        if (Shicao_che* car = self.get()) car->Lost();
    }, "Wait2Complete");
}

void Shicao_che::Lost()
{
    // Has to come while _student still points at the student. It also runs for one lost on the
    // walk, which was not hidden yet.
    if (Student* s = _student.get()) Show(*s);
    _student = nullptr;
    m_boarded = false;
    m_driving = false;
    if (engine::GameObject* dust = objEffect.get()) dust->setActive(false);
    if (data) data->IsWork = false;
    if (S3SC* ground = Ground3SC()) ground->MemberLost();
}

void Shicao_che::LoadEft()
{
    engine::GameObject* body = objBody ? objBody.get() : &gameObject();
    // The effect is taken by reference so that a new one is kept in its member. One that still
    // exists is only attached to the current body, repositioned and played again.
    auto place = [body](engine::Ref<engine::GameObject>& effect, const char* name, engine::Vector3 local) {
        // Effects that went with an old model are made again on the new one.
        if (!effect) effect = ClipEffect::MakeEffect(name, body, local);
        if (engine::GameObject* e = effect.get()) {
            e->setParent(body, false);
            e->transform().setLocalPosition(local);
            ClipEffect::Play(*e);
        }
    };
    place(objEffect, "dust", {-2.f, 7.f, 0.f});
    place(objTerils[0], "chetaiyin", {-1.f, 5.f, -2.5f});
    place(objTerils[1], "chetaiyin", {-1.f, 5.f, 2.5f});
}

void Shicao_che::LevelUp()
{
    // The base goes first, because LoadEft attaches to whatever objBody holds at that moment.
    Machine::LevelUp();
    LoadEft();
}
