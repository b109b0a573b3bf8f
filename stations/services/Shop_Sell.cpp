/*
 * Lets one student at a time choose goods: Use leaves the booking and the walk to TakeOne, and
 * DoSell times the choosing and then reports ShopOver.
 */
#include "stations/services/Shop_Sell.h"

#include "engine/core/FieldVisitor.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

namespace {

constexpr int TimeBuff = 36;

}  // namespace

void Shop_Sell::fields(engine::FieldVisitor& v) { v.field("Offset", Offset); }

// The base is the fixed BrowseTime, where the till reads a property of its equipment.
float Shop_Sell::GetTime() const { return BuildingBuff(TimeBuff, BrowseTime, false); }

void Shop_Sell::Use(Student& s)
{
    engine::Ref<Shop_Sell> self(this);
    TakeOne(s, State::DoShop, Position() + Offset, [self](Student& st) {
        if (self) self->DoSell(st);
    });
}

void Shop_Sell::DoSell(Student& s)
{
    const float time = GetTime();
    if (s.emoji) s.emoji->ShowProgress(time);
    s.SetPos(Position() + StudentPos(0));
    s.StopMove(StudentRotate(0), true);
    s.ChangeAnim("buyandchoise");
    engine::Ref<Shop_Sell> self(this);
    WaitService(s, time, [self](Student& st) {
        if (!self) return;
        // Freed before the report, so a listener can already send somebody else here. A student
        // lost while choosing leads to Release and no report.
        if (self->data) self->data->IsWork = false;
        self->SendNotification(GF::MVC::MSG::ShopOver, &st);
    }, [self] {
        if (self) self->Release();
    }, "Wait2SellComplete");
}
