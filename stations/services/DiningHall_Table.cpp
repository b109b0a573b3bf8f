/*
 * Seats students for a meal in two stages: FindTable reserves a seat, and Use later relies on that
 * reservation to walk the student over and start Eat. StudentLeave gives the seat back after the
 * meal, or when the walk or the meal breaks off.
 */
#include "stations/services/DiningHall_Table.h"

#include "data/DREquipment.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

#include <algorithm>

namespace {

constexpr int TimeProperty = 8;
constexpr int RepletionProperty = 6;
constexpr int TimeBuff = 15;
constexpr int RepletionBuff = 17;
constexpr float FullRepletion = 100.f;

}  // namespace

void DiningHall_Table::start()
{
    Station::start();
    AddSeats(_dicStudent);
}

float DiningHall_Table::GetTime() const { return BuildingBuff(TimeBuff, Property(TimeProperty), false); }

float DiningHall_Table::GetRepletion() const { return BuildingBuff(RepletionBuff, Property(RepletionProperty), true); }

DiningHall_Table* DiningHall_Table::FindTable(Student& s) { return _dicStudent.Take(s) ? this : nullptr; }

void DiningHall_Table::StudentLeave(const Student& s) { _dicStudent.Leave(s); }

void DiningHall_Table::Use(Student& s)
{
    s.ChangeState(State::DoEat);
    if (!HoldsSeatOf(s)) return;
    engine::Ref<DiningHall_Table> self(this);
    engine::Ref<Student> student(&s);
    WalkIn(s, Position() + Approach, [self](Student& st) {
        if (self) self->Eat(st);
    }, "walkandfood", [self, student] {
        if (self && student) self->StudentLeave(*student);
    });
}

void DiningHall_Table::Eat(Student& s)
{
    // Looked up again on arrival, since the reservation may have been dropped during the walk.
    const auto seat = _dicStudent.SeatOf(s);
    if (!seat) return;
    s.ChangeAnim("siteat");
    s.SetPos(Position() + _dicStudent[*seat].first);
    // Place and facing follow the same seat number: seat 1 uses _dicStudent[1] and
    // StudentRotate(1).
    s.StopMove(StudentRotate(*seat), true);
    const float time = GetTime();
    if (s.emoji) s.emoji->ShowProgress(time);
    engine::Ref<DiningHall_Table> self(this);
    engine::Ref<Student> student(&s);
    WaitService(s, time, [self](Student& st) {
        if (!self) return;
        // The seat is freed before the report, so a listener can already reserve it for somebody
        // else.
        self->StudentLeave(st);
        st.ChangeState(State::DiningHallComplete);
        st.Delay2ShowToast(0.f, State::Graduate);
        // Listeners of the report see the fullness from before the meal.
        self->SendNotification(GF::MVC::MSG::DininghallComplete, &st);
        const float before = st.data.Repletion;
        // Capped at full: 70 before the meal and a gain of 50 make 120, stored as 100, and the
        // emoji runs from 0.7 to 1.
        st.data.Repletion = std::min(FullRepletion, before + self->GetRepletion());
        if (st.emoji) st.emoji->ShowRepletion(before / FullRepletion, st.data.Repletion / FullRepletion, 1.f);
    }, [self, student] {
        if (self && student) self->StudentLeave(*student);
    }, "Wait2RegistrComplete");
}
