/*
 * Enrols one student at a time. Use hands the walk to TakeOne, arrival starts DoAnim, and the
 * service wait ends either in payment and a report to the GameManager or, when the student has
 * gone, in Release.
 */
#include "stations/Registration_OfficeTable.h"

#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

namespace {

constexpr int TimeProperty = 8;
constexpr int GainProperty = 5;
constexpr int TimeBuff = 18;
constexpr int GainBuff = 19;

}  // namespace

void Registration_OfficeTable::Use(Student& s)
{
    engine::Ref<Registration_OfficeTable> self(this);
    TakeOne(s, State::DoRegistr, Position() + StudentPos(0), [self](Student& st) {
        if (Registration_OfficeTable* desk = self.get()) desk->DoAnim(st);
    });
}

void Registration_OfficeTable::DoAnim(Student& s)
{
    s.PlayIdle();
    StaffWork();
    const float time = GetTime(s);
    // The ring and the wait below each call GetTime, so both must get the same buffs to end
    // together.
    if (s.emoji) s.emoji->ShowProgress(time);
    s.StopMove(StudentRotate(0), true);
    Wait2RegistrComplete(s);
}

float Registration_OfficeTable::GetTime(const Student& s) const
{
    if (s.isGuide) return GuideTime;
    return OwnStaffBuff(TimeBuff, Property(TimeProperty), false);
}

float Registration_OfficeTable::GetGain() const
{
    float gain = OwnStaffBuff(GainBuff, Property(GainProperty), true);
    // The bonus comes on top of the staff buff: a buffed gain of 100 becomes 110.
    if (engine::Platform::current().prefs().hasKey("Daily1")) gain += gain * DailyBonus;
    return gain;
}

void Registration_OfficeTable::Wait2RegistrComplete(Student& s)
{
    engine::Ref<Registration_OfficeTable> self(this);
    WaitService(s, GetTime(s), [self](Student& st) {
        Registration_OfficeTable* desk = self.get();
        if (!desk) return;
        const float gain = desk->GetGain();
        desk->StaffIdle();
        st.PlayMoneyEffect(gain);
        // Free before the report: the office hands this desk its next student inside it.
        if (desk->data) desk->data->IsWork = false;
        // The desk may already serve its next student when this call returns, so nothing after it
        // may touch IsWork. Without a manager, Release tells the controller instead.
        if (GameManager* manager = GameManager::Instance.get())
            manager->RegistrComplete(st);
        else
            desk->Release();
        st.Delay2ShowToast(0.f, State::Graduate);
    }, [self] {
        if (Registration_OfficeTable* desk = self.get()) desk->Release();
    }, "Wait2RegistrComplete");
}
