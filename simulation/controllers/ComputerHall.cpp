#include "simulation/controllers/ComputerHall.h"

#include "simulation/facility/Staff.h"
#include "simulation/student/Student.h"

bool ComputerHall::Precondition(Student& s)
{
    if (Teacher()) return false;
    // It passes through: nothing will ever report it, so it must not stay listed.
    LeaveSlots(SlotsFor(s), s);
    Unlist(&s);
    s.ChangeState(CompleteState());
    return true;
}

void ComputerHall::BeforeUse(Station&, Student&)
{
    if (GF::Staff* teacher = Teacher()) teacher->Work();
}

std::vector<GF::Staff*> ComputerHall::Supervisors() const
{
    if (GF::Staff* teacher = Teacher()) return {teacher};
    return {};
}
