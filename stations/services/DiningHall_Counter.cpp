/*
 * Serves several payers at once, one per place in _dicStudent: Use takes a place and walks the
 * student in, and DoAnim times the payment. Both a finished payment and a lost payer go through
 * Leave, which frees the place. m_studentCount and IsWork are worked out from the seat map and not
 * counted separately. A lost payer is reported with StationFreed, a finished one with the
 * DiningHallPay message.
 */
#include "stations/services/DiningHall_Counter.h"

#include "data/DREquipment.h"
#include "framework/bus/MSG.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

namespace {

constexpr int TimeProperty = 8;
constexpr int GainProperty = 5;
constexpr int TimeBuff = 15;
constexpr int GainBuff = 16;

}  // namespace

void DiningHall_Counter::start()
{
    Station::start();
    // The places must be in before the recount below. Passing null there frees nobody and only
    // compares the counts, so zero places give 0 == 0 and a busy counter.
    AddSeats(_dicStudent);
    // A counter without places never takes anybody.
    Leave(nullptr);
}

float DiningHall_Counter::GetTime() const { return BuildingBuff(TimeBuff, Property(TimeProperty), false); }

float DiningHall_Counter::GetGain() const { return BuildingBuff(GainBuff, Property(GainProperty), true); }

void DiningHall_Counter::Use(Student& s)
{
    s.ChangeState(State::DoFeat);
    const auto place = _dicStudent.Take(s);
    if (!place) return;
    m_studentCount = static_cast<int>(_dicStudent.Occupied());
    // With three places the counter stays open for the first two payers and turns busy with the
    // third.
    if (data && _dicStudent.Occupied() == _dicStudent.Size()) data->IsWork = true;
    engine::Ref<DiningHall_Counter> self(this);
    // Held as a Ref because the student may be destroyed on the way. Leave then gets null and just
    // recounts.
    engine::Ref<Student> student(&s);
    WalkIn(s, Position() + _dicStudent[*place].first, [self](Student& st) {
        if (self) self->DoAnim(st);
    }, "walk", [self, student] {
        if (!self) return;
        self->Leave(student.get());
        if (FacilityController* c = self->Controller()) c->StationFreed();
    });
}

void DiningHall_Counter::DoAnim(Student& s)
{
    const float time = GetTime();
    if (s.emoji) s.emoji->ShowProgress(time);
    s.StopMove(StudentRotate(0), true);
    s.ChangeAnim("lineupandfood");
    engine::Ref<DiningHall_Counter> self(this);
    engine::Ref<Student> student(&s);
    WaitService(s, time, [self](Student& st) {
        if (!self) return;
        // Free before the report: the canteen seats its next student inside it.
        self->Leave(&st);
        st.PlayMoneyEffect(self->GetGain());
        self->SendNotification(GF::MVC::MSG::DiningHallPay, &st);
    }, [self, student] {
        if (!self) return;
        self->Leave(student.get());
        if (FacilityController* c = self->Controller()) c->StationFreed();
    }, "Wait2RegistrComplete");
}

void DiningHall_Counter::Leave(const Student* s)
{
    if (s) _dicStudent.Leave(*s);
    // A place whose payer was destroyed is free already; the count follows the places.
    m_studentCount = static_cast<int>(_dicStudent.Occupied());
    if (data) data->IsWork = _dicStudent.Occupied() == _dicStudent.Size();
}
