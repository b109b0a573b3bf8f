/*
 * Holds a consultation at the desk: Use books it and walks the patient in, DoAnim puts the doctor
 * to work and times the visit, and Go2Bed sends the patient on. Time and gain go through
 * OwnStaffBuff, where the bed uses BuildingBuff.
 */
#include "stations/services/Medical_Table.h"

#include "simulation/controllers/Medical.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

namespace {

constexpr int TimeProperty = 8;
constexpr int GainProperty = 5;
constexpr int TimeBuff = 26;
constexpr int GainBuff = 28;

// A patient that went away gives up its bed as well as the desk.
void GiveUp(const engine::Ref<Student>& patient)
{
    // The infirmary is looked up at the moment of the call. Either it or the patient may be gone
    // by then, and nothing is done in that case.
    if (Medical* infirmary = Medical::Instance.get(); infirmary && patient) infirmary->LevelBed(*patient);
}

}  // namespace

float Medical_Table::GetTime() const { return OwnStaffBuff(TimeBuff, Property(TimeProperty), false); }

float Medical_Table::GetGain() const { return OwnStaffBuff(GainBuff, Property(GainProperty), true); }

void Medical_Table::Use(Student& s)
{
    if (s.emoji) s.emoji->ShowIll(false);
    if (data) data->IsWork = true;
    s.ChangeState(State::DoMedical);
    engine::Ref<Medical_Table> self(this);
    engine::Ref<Student> patient(&s);
    WalkIn(s, Position() + Approach, [self](Student& st) {
        if (self) self->DoAnim(st);
    }, "walk", [self, patient] {
        if (!self) return;
        // The bed goes back before the desk, so anything Release sets off finds both given up.
        GiveUp(patient);
        self->Release();
    });
}

void Medical_Table::DoAnim(Student& s)
{
    s.SetPos(Position() + StudentPos(0));
    s.ChangeAnim("sitidle1");
    StaffWork();
    const float time = GetTime();
    if (s.emoji) s.emoji->ShowProgress(time);
    s.StopMove(StudentRotate(0), true);
    engine::Ref<Medical_Table> self(this);
    engine::Ref<Student> patient(&s);
    WaitService(s, time, [self](Student& st) {
        if (!self) return;
        self->StaffIdle();
        st.PlayMoneyEffect(self->GetGain());
        if (self->data) self->data->IsWork = false;
        st.Delay2ShowToast(0.f, State::Graduate);
        // Left to the end: the doctor is idle and the desk open by now, so the infirmary can book
        // the next patient here without this callback undoing it.
        if (Medical* infirmary = Medical::Instance.get()) infirmary->Go2Bed(st);
    }, [self, patient] {
        if (!self) return;
        GiveUp(patient);
        self->Release();
    }, "Wait2RegistrComplete");
}
