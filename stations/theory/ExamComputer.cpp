/*
 * Runs a practice test that is the same for each kind of computer: Use walks the student in,
 * DoAnim seats it, Wait2Complete times the test and Complete books the result. Subclasses supply
 * only the Figures, and these are asked for again at each step from the current scene index, so no
 * copy is stored in the computer.
 */
#include "stations/theory/ExamComputer.h"

#include "framework/client/MyClient.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

ExamComputer::Figures ExamComputer::Current() const { return FiguresOn(MyClient::SceneIndex); }

float ExamComputer::GetTime() const { return BuildingBuff(Current().timeBuff, Property(TimeProperty), false); }

float ExamComputer::GetGain() const { return BuildingBuff(Current().gainBuff, Property(GainProperty), true); }

float ExamComputer::GetSpeed() const
{
    const Figures f = Current();
    // The skill's property number comes from the figures because it varies by hall and map, unlike
    // the fixed time and gain properties.
    return BuildingBuff(f.skillBuff, Property(f.skillProperty), true);
}

void ExamComputer::Use(Student& s)
{
    const Figures f = Current();
    engine::Ref<ExamComputer> self(this);
    TakeOne(s, f.doing, Position() + f.approach, [self](Student& st) {
        if (ExamComputer* pc = self.get()) pc->DoAnim(st);
    });
}

void ExamComputer::DoAnim(Student& s)
{
    s.ChangeAnim("usepc1");
    if (s.emoji) s.emoji->ShowProgress(GetTime());
    s.SetPos(Position() + StudentPos(0));
    s.StopMove(StudentRotate(0), true);
    Wait2Complete(s);
}

void ExamComputer::Wait2Complete(Student& s)
{
    engine::Ref<ExamComputer> self(this);
    WaitService(s, GetTime(), [self](Student& st) {
        if (ExamComputer* pc = self.get()) pc->Complete(st);
    }, [self] {
        if (ExamComputer* pc = self.get()) pc->Release();
    }, "Wait2Complete");
}

void ExamComputer::Complete(Student& s)
{
    const Figures f = Current();
    // Free before the report: the hall hands this computer its next student inside it.
    if (data) data->IsWork = false;
    // The member pointer selects which skill of the student grows. With a skill of 10 and a
    // GetSpeed of 5, 15 is stored and the bar moves from the fraction for 10 to the fraction for
    // 15, so the old value must be read before the write.
    const float before = s.data.*f.skill;
    const float after = before + GetSpeed();
    s.data.*f.skill = after;
    if (Emoji* bubble = s.emoji.get()) (bubble->*f.bar)(Emoji::SkillFraction(before), Emoji::SkillFraction(after), 1.f);
    s.ChangeState(f.done);
    s.Delay2ShowToast(0.f, State::Graduate);
    s.PlayMoneyEffect(GetGain());
    // Sent last, so the receiver gets a student whose skill, state and payment are already
    // settled.
    SendNotification(f.report, &s);
}
