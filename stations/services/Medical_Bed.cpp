/*
 * Cures one patient at a time: Use marks the bed busy and walks the patient to the approach point,
 * and DoAnim lays it down, waits and ends the illness. IsTurned decides both the approach point
 * and the facing. A patient lost at either stage is taken off the infirmary's bed booking with
 * LevelBed, and Release then frees the bed.
 */
#include "stations/services/Medical_Bed.h"

#include "framework/bus/MSG.h"
#include "simulation/controllers/Medical.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

namespace {

constexpr int TimeProperty = 8;
constexpr int GainProperty = 5;
constexpr int TimeBuff = 27;
constexpr int GainBuff = 28;
constexpr float SameAngles = 1e-10f;

bool Same(engine::Vector3 a, engine::Vector3 b)
{
    const engine::Vector3 d = a - b;
    // The squared distance is compared, so the limit of 1e-10 means a difference of about 1e-5. A
    // bed off by 0.001 gives 1e-6 and does not match.
    return d.x * d.x + d.y * d.y + d.z * d.z < SameAngles;
}

}  // namespace

float Medical_Bed::GetTime() const { return BuildingBuff(TimeBuff, Property(TimeProperty), false); }

float Medical_Bed::GetGain() const { return BuildingBuff(GainBuff, Property(GainProperty), true); }

bool Medical_Bed::IsTurned() const
{
    const engine::Vector3 euler = transform().localEulerAngles();
    // 90 and -270 are the same turn, but Same compares plain numbers, so both spellings are
    // tested.
    return Same(euler, {0.f, 90.f, 0.f}) || Same(euler, {0.f, -270.f, 0.f});
}

engine::Vector3 Medical_Bed::Approach() const { return IsTurned() ? TurnedApproach : StraightApproach; }

engine::Vector3 Medical_Bed::Facing() const { return IsTurned() ? StudentRotate(0) : engine::Vector3{}; }

void Medical_Bed::Use(Student& s)
{
    // The patient stays in its consultation state until the cure ends.
    if (data) data->IsWork = true;
    engine::Ref<Medical_Bed> self(this);
    engine::Ref<Student> patient(&s);
    // Without a patient there is no one to pass to LevelBed, but the bed is still released.
    const auto giveUp = [self, patient] {
        if (!self) return;
        if (Medical* infirmary = Medical::Instance.get(); infirmary && patient) infirmary->LevelBed(*patient);
        self->Release();
    };
    WalkIn(s, Position() + Approach(), [self](Student& st) {
        if (self) self->DoAnim(st);
    }, "walk", giveUp);
}

void Medical_Bed::DoAnim(Student& s)
{
    s.SetPos(Position() + StudentPos(0));
    s.StopMove(Facing(), true);
    s.ChangeAnim("lie");
    const float time = GetTime();
    // The fraction is cut off for the display only: a cure of 7.8 shows 7 and still waits 7.8.
    if (s.emoji) s.emoji->ShowIllProgress(static_cast<int>(time));
    engine::Ref<Medical_Bed> self(this);
    engine::Ref<Student> patient(&s);
    WaitService(s, time, [self](Student& st) {
        if (!self) return;
        st.PlayMoneyEffect(self->GetGain());
        // Cleared before the state change and the report, so whoever reacts to them sees a healthy
        // student.
        st.isIll = false;
        // Off the bed where it got in, then out of the infirmary.
        st.transform().setPosition(self->Position() + self->Approach());
        st.ChangeState(State::MedicalComplete);
        if (self->data) self->data->IsWork = false;
        st.Delay2ShowToast(0.f, State::Graduate);
        self->SendNotification(GF::MVC::MSG::MedicalComplete, &st);
    }, [self, patient] {
        if (!self) return;
        if (Medical* infirmary = Medical::Instance.get(); infirmary && patient) infirmary->LevelBed(*patient);
        self->Release();
    }, "Wait2RegistrComplete");
}
