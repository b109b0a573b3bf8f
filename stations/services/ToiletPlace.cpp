/*
 * Takes one student through a toilet visit: a walk to the place, a timed clip, the payment, then a
 * message on the bus so that its receiver picks the next stop. Use starts the walk with TakeOne,
 * whose arrival callback runs DoAnim, and DoAnim hands the wait to WaitService. The callbacks
 * outlive the calls that create them, so each captures a Ref to the place and tests it first.
 */
#include "stations/services/ToiletPlace.h"

#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

namespace {

constexpr int TimeProperty = 8;
constexpr int GainProperty = 5;

}  // namespace

void ToiletPlace::start()
{
    Station::start();
    engine::Ref<ToiletPlace> self(this);
    if (data) data->LevelUpCallback.emplace_back([self] {
        if (self) self->LevelUp();
    });
}

std::string ToiletPlace::ServiceClip() const
{
    // The urinal test comes first, so level plays no part there. A stall at level 2 gives
    // "squattoilet", at level 3 "europeantoilet"; one without equipment data squats.
    if (IsUrinal()) return "urinal";
    return data && data->Level >= SeatedToiletLevel ? "europeantoilet" : "squattoilet";
}

engine::Vector3 ToiletPlace::Approach(int sceneIndex) const
{
    if (IsUrinal()) {
        if (sceneIndex == 0) return {-5.f, 0.35f, 0.f};
        if (sceneIndex == 1) return {-3.f, 0.35f, 0.f};
        return {0.f, 0.35f, 3.5f};
    }
    return sceneIndex == 0 ? engine::Vector3{-2.5f, 0.35f, 0.f} : engine::Vector3{0.f, 0.35f, 3.5f};
}

// The cast drops any fraction: a property of 7.9 gives 7, and the progress bar and the wait both
// run on that 7.
int ToiletPlace::GetTime() const { return static_cast<int>(Property(TimeProperty)); }

float ToiletPlace::GetGain() const { return Property(GainProperty); }

void ToiletPlace::Use(Student& s)
{
    // Kept for LevelUp, which has to find the sitting student later.
    m_student = &s;
    engine::Ref<ToiletPlace> self(this);
    TakeOne(s, IsUrinal() ? State::DoUrinal : State::DoToilet, Position() + Approach(MyClient::SceneIndex),
            [self](Student& st) {
                if (self) self->DoAnim(st);
            });
}

void ToiletPlace::DoAnim(Student& s)
{
    const int time = GetTime();
    if (s.emoji) s.emoji->ShowProgress(static_cast<float>(time));
    s.SetPos(Position() + StudentPos(0));
    s.StopMove(StudentRotate(0), true);
    s.ChangeAnim(ServiceClip());
    engine::Ref<ToiletPlace> self(this);
    WaitService(s, static_cast<float>(time), [self](Student& st) {
        if (!self) return;
        // Cleared before the message goes out, so a receiver that looks for a free place can
        // already count this one.
        if (self->data) self->data->IsWork = false;
        st.Delay2ShowToast(0.f, State::ToiletComplete);
        st.PlayMoneyEffect(self->GetGain());
        // The state stays: the toilet decides between a basin and the way out.
        self->SendNotification(GF::MVC::MSG::ToiletWashing, &st);
    }, [self] {
        if (self) self->Release();
    }, "Wait2Complete");
}

void ToiletPlace::LevelUp()
{
    if (IsUrinal() || !data || data->Level < SeatedToiletLevel || !data->IsWork) return;
    Student* s = m_student.get();
    // A student still walking is skipped: DoAnim asks ServiceClip on arrival and gets the new clip
    // then.
    if (s && !s->IsMove()) s->ChangeAnim("europeantoilet");
}
