/*
 * Runs the hand wash: Use marks the basin busy and walks the student to it, DoAnim starts the
 * water and waits WashTime, and the end pays, frees the basin and completes the visit. The water
 * belongs to the equipment's current model, which a level-up replaces, so it is looked up at each
 * switch and not cached.
 */
#include "stations/services/Toilet_Washing.h"

#include "engine/core/GameObject.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"

namespace {

constexpr int GainProperty = 5;
constexpr std::size_t WaterChild = 1;

}  // namespace

void Toilet_Washing::start()
{
    Station::start();
    engine::Ref<Toilet_Washing> self(this);
    if (data) data->LevelUpCallback.emplace_back([self] {
        if (self) self->LevelUp();
    });
}

float Toilet_Washing::GetGain() const { return Property(GainProperty); }

engine::GameObject* Toilet_Washing::Water() const
{
    engine::GameObject* model = data ? data->ObjCur.get() : nullptr;
    // The index is checked first: a model with one child fails 1 > 1 and gives null, which
    // ShowWater skips.
    return model && model->childCount() > WaterChild ? model->child(WaterChild) : nullptr;
}

void Toilet_Washing::ShowWater(bool show) const
{
    if (engine::GameObject* water = Water()) water->setActive(show);
}

void Toilet_Washing::Use(Student& s)
{
    // The state stays what the toilet place set; the wash ends the visit.
    if (data) data->IsWork = true;
    engine::Ref<Toilet_Washing> self(this);
    WalkIn(s, Position() + StudentPos(0), [self](Student& st) {
        if (self) self->DoAnim(st);
    }, "walk", [self] {
        // IsWork was set before the walk began, so a walk that breaks off has to release the basin
        // here.
        if (self) self->Release();
    });
}

void Toilet_Washing::DoAnim(Student& s)
{
    ShowWater(true);
    s.StopMove(StudentRotate(0), true);
    s.ChangeAnim("wash");
    engine::Ref<Toilet_Washing> self(this);
    WaitService(s, WashTime, [self](Student& st) {
        if (!self) return;
        self->ShowWater(false);
        st.PlayMoneyEffect(self->GetGain());
        // The basin is free before the state changes, so code reacting to ToiletComplete does not
        // find it busy.
        if (self->data) self->data->IsWork = false;
        st.ChangeState(State::ToiletComplete);
    }, [self] {
        if (!self) return;
        // A wash cut short skips the completion callback, so the water has to be turned off here
        // as well.
        self->ShowWater(false);
        self->Release();
    }, "Wait2Complete");
}

void Toilet_Washing::LevelUp()
{
    // The old model went with its water; a wash in progress goes on at the new one.
    if (data && data->IsWork) ShowWater(true);
}
