/*
 * Seats waiting patients: Use takes a seat and sends the patient there, Rest sits it down and asks
 * the infirmary to look again, and StudentLeave frees the seat. Recount follows these seat changes
 * and works out m_studentCount and IsWork from the seat map.
 */
#include "stations/services/Medical_Chair.h"

#include "data/DREquipment.h"
#include "simulation/controllers/Medical.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

void Medical_Chair::start()
{
    Station::start();
    AddSeats(_dicStudent);
    Recount();
}

void Medical_Chair::Recount()
{
    m_studentCount = static_cast<int>(_dicStudent.Occupied());
    if (data) data->IsWork = _dicStudent.Occupied() == _dicStudent.Size();
}

void Medical_Chair::Use(Student& s)
{
    if (s.emoji) s.emoji->ShowIll(false);
    if (_dicStudent.Take(s)) {
        engine::Ref<Medical_Chair> self(this);
        s.Move2Pos(Position() + Approach, [self](Student& st) {
            if (self) self->Rest(st);
        }, "walk");
    }
    Recount();
    s.ChangeState(State::Medical_Chair);
}

void Medical_Chair::Rest(Student& s)
{
    const auto seat = _dicStudent.SeatOf(s);
    if (!seat) return;  // sent to a doctor on the way
    s.SetPos(Position() + _dicStudent[*seat].first);
    s.StopMove(StudentRotate(0), true);
    s.ChangeAnim("sitidle1");
    s.Delay2ShowToast(5.f, State::Graduate);
    // Comes last because the infirmary may send the patient on at once. The pose and the toast set
    // above would otherwise overwrite what that started.
    if (Medical* infirmary = Medical::Instance.get()) infirmary->ReCheck(s);
}

void Medical_Chair::StudentLeave(const Student& s)
{
    // Only the row that seats s changes: leaving every row must not free seats of others.
    if (!HoldsSeatOf(s)) return;
    _dicStudent.Leave(s);
    Recount();
}
