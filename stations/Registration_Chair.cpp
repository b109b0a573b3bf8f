/*
 * Puts waiting students on a bench. The seat is reserved before the walk begins, so two students
 * cannot head for the same one. On arrival Rest looks the seat up again, places the student on it
 * and sends ReCheck with that student.
 */
#include "stations/Registration_Chair.h"

#include "data/DREquipment.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"

void Registration_Chair::start()
{
    Station::start();
    AddSeats(_dicStudent);
}

engine::Vector3 Registration_Chair::ApproachOffset(int sceneIndex)
{
    return sceneIndex == 1 ? engine::Vector3{3.f, 0.35f, 0.f} : engine::Vector3{0.f, 0.35f, -2.5f};
}

bool Registration_Chair::FindChair(Student& s)
{
    if (!_dicStudent.Take(s)) return false;
    s.ChangeState(State::Registr_Chair);
    engine::Ref<Registration_Chair> self(this);
    // The walk takes time and the bench may be destroyed meanwhile, so the callback holds a Ref
    // and tests it.
    s.Move2Pos(Position() + ApproachOffset(MyClient::SceneIndex), [self](Student& st) {
        if (Registration_Chair* chair = self.get()) chair->Rest(st);
    }, "walk");
    return true;
}

void Registration_Chair::StudentLeave(const Student& s) { _dicStudent.Leave(s); }

void Registration_Chair::Rest(Student& s)
{
    const auto seat = _dicStudent.SeatOf(s);
    if (!seat) return;  // sent to a desk on the way
    s.SetPos(Position() + _dicStudent[*seat].first);
    s.StopMove(StudentRotate(0), true);
    s.Delay2ShowToast(5.f, State::Graduate);
    s.ChangeAnim("sitidle1");
    SendNotification(GF::MVC::MSG::ReCheck, &s);
}
