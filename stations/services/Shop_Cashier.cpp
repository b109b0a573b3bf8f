/*
 * Takes payment from one student at a time: Use marks the till busy and walks the payer over, and
 * DoAnim puts the cashier to work and times the checkout. A payer lost on the walk or while paying
 * goes through GiveBack instead of the ShopComplete report.
 */
#include "stations/services/Shop_Cashier.h"

#include "framework/bus/MSG.h"
#include "simulation/controllers/Shop.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

namespace {

constexpr int TimeProperty = 8;
constexpr int GainProperty = 5;
constexpr int GainBuff = 34;
constexpr int TimeBuff = 35;

}  // namespace

float Shop_Cashier::GetTime() const { return BuildingBuff(TimeBuff, Property(TimeProperty), false); }

float Shop_Cashier::GetGain() const { return BuildingBuff(GainBuff, Property(GainProperty), true); }

void Shop_Cashier::Use(Student& s)
{
    if (data) data->IsWork = true;
    s.ChangeState(State::DoShopPay);
    engine::Ref<Shop_Cashier> self(this);
    WalkIn(s, Position() + Approach, [self](Student& st) {
        if (self) self->DoAnim(st);
    }, "walkandbasket", [self] {
        if (self) self->GiveBack();
    });
}

void Shop_Cashier::DoAnim(Student& s)
{
    StaffWork();
    const float time = GetTime();
    if (s.emoji) s.emoji->ShowProgress(time);
    s.SetPos(Position() + StudentPos(0));
    s.StopMove(StudentRotate(0), true);
    s.ChangeAnim("checkout");
    engine::Ref<Shop_Cashier> self(this);
    WaitService(s, time, [self](Student& st) {
        if (!self) return;
        // The till opens before the report. A listener may send the next payer during that
        // message, and clearing the flag afterwards would erase the new booking.
        if (self->data) self->data->IsWork = false;
        self->StaffIdle();
        st.PlayMoneyEffect(self->GetGain());
        st.ChangeState(State::ShopComplete);
        self->SendNotification(GF::MVC::MSG::ShopComplete, &st);
    }, [self] {
        if (self) self->GiveBack();
    }, "Wait2PayComplete");
}

void Shop_Cashier::GiveBack()
{
    Release();
    // Called after Release so that the shop finds the till free. The cast gives null when the
    // controller is not a Shop, and the call is then skipped.
    if (Shop* shop = dynamic_cast<Shop*>(Controller())) shop->TillFreed();
}
