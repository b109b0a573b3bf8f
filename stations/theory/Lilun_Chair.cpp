/*
 * Takes students through a theory lesson, several at once, with _dicStudent recording who holds
 * which seat. FindChair reserves a seat and starts the walk, Rest sits the student down, Wait4Over
 * times the lesson and EndLesson pays and frees the seat. A walk or lesson that breaks off goes
 * through GiveBack instead. Both endings finish with TellRoom, so the classroom can check itself
 * again.
 */
#include "stations/theory/Lilun_Chair.h"

#include "data/DREquipment.h"
#include "simulation/controllers/Lilun.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"
#include "stations/theory/Lilun_Platform.h"

void Lilun_Chair::start()
{
    Station::start();
    AddSeats(_dicStudent);
}

bool Lilun_Chair::FindChair(Student& s)
{
    // The seat is taken before the walk, so a second student asking meanwhile cannot be sent to
    // the same one.
    if (!_dicStudent.Take(s)) return false;
    s.ChangeState(State::DoLilun);
    engine::Ref<Lilun_Chair> self(this);
    const engine::Ref<Student> student(&s);
    WalkIn(s, Position() + Aisle, [self](Student& st) {
        if (Lilun_Chair* row = self.get()) row->Rest(st);
    }, "walk", [self, student] {
        // This callback receives no student, so it carries its own Ref to know whose seat to free.
        if (Lilun_Chair* row = self.get()) row->GiveBack(student);
    });
    return true;
}

void Lilun_Chair::StudentLeave(const Student& s) { _dicStudent.Leave(s); }

void Lilun_Chair::Rest(Student& s)
{
    const auto seat = _dicStudent.SeatOf(s);
    // Without a reservation there is no position to sit at, so no lesson is started.
    if (!seat) return;
    s.SetPos(Position() + _dicStudent[*seat].first);
    s.StopMove(StudentRotate(0), true);
    s.Delay2ShowToast(5.f, State::Graduate);
    s.ChangeAnim("sitidle1");
    Wait4Over(s);
}

GF::Staff* Lilun_Chair::Teacher() const
{
    // The cast gives null when the controller is not a Lilun; that, a room without a lectern and a
    // lectern without staff all end as a null teacher.
    const auto* room = dynamic_cast<const Lilun*>(Controller());
    const Lilun_Platform* lectern = room ? room->m_Platform.get() : nullptr;
    return lectern ? lectern->Teacher() : nullptr;
}

void Lilun_Chair::Wait4Over(Student& s)
{
    // The teacher who starts the lesson gives all of it.
    const engine::Ref<GF::Staff> teacher(Teacher());
    // Without a teacher the lesson still runs, for the plain property time.
    const float time = teacher ? teacher->UseBuff(TimeBuff, Property(TimeProperty), false) : Property(TimeProperty);
    if (Emoji* bubble = s.emoji.get()) bubble->ShowProgress(time);
    engine::Ref<Lilun_Chair> self(this);
    const engine::Ref<Student> student(&s);
    WaitService(s, time, [self, teacher](Student& st) {
        if (Lilun_Chair* row = self.get()) row->EndLesson(st, teacher.get());
    }, [self, student] {
        if (Lilun_Chair* row = self.get()) row->GiveBack(student);
    }, "Wait4Over");
}

void Lilun_Chair::EndLesson(Student& s, GF::Staff* teacher)
{
    s.data.hasLilun = true;
    // Moved off the seat before the state changes, so whatever the new state starts begins from
    // the aisle.
    s.transform().setPosition(Position() + Aisle);
    s.ChangeState(State::LilunComplete);
    if (FacilityController* room = Controller()) room->CountServed();
    const float gain = teacher ? teacher->UseBuff(GainBuff, Property(GainProperty), true) : Property(GainProperty);
    s.PlayMoneyEffect(gain);
    s.Delay2ShowToast(0.f, State::Graduate);
    // The seat must be free before TellRoom, or the room's check would still count this student as
    // seated.
    StudentLeave(s);
    TellRoom();
}

void Lilun_Chair::GiveBack(const engine::Ref<Student>& s)
{
    if (const Student* st = s.get()) StudentLeave(*st);
    // Runs even when the student is gone, since the room may have become empty.
    TellRoom();
}

void Lilun_Chair::TellRoom() const
{
    if (Lilun* room = dynamic_cast<Lilun*>(Controller())) room->Check();
}
