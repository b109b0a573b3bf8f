/*
 * Leads a shopper through two waits, first for a shelf and then for the till. Shelves go through
 * the base Dispatch; a ShopOver message then starts DoPay, which leads to the till, a pay place or
 * _waitingAtShelf. ShopComplete takes the payer off the list and calls TillFreed, which offers the
 * till and the shelves again to those still listed. The till must have staff before a shopper is
 * dispatched, and a missing till counts as busy.
 */
#include "simulation/controllers/Shop.h"

#include "engine/core/GameObject.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/services/Shop_Cashier.h"
#include "stations/services/Shop_Sell.h"

#include <algorithm>

namespace {

constexpr float PayQueueYaw = 180.f;

}  // namespace

void Shop::start()
{
    Instance = this;
    sells.clear();
    for (Shop_Sell* s : gameObject().getComponentsInChildren<Shop_Sell>(true)) sells.emplace_back(s);
    const auto tills = gameObject().getComponentsInChildren<Shop_Cashier>(true);
    cashier = tills.empty() ? nullptr : tills.front();
    FacilityController::start();
    // The struct is written ::QueueUp below because the inherited method of that name hides it
    // inside this class. Without a MapPoint there are no pay places, and shoppers wait at their
    // shelves.
    PayQueueUp.clear();
    if (MapPoint::Instance)
        for (const auto& point : MapPoint::Instance->ShopPayNode) PayQueueUp.push_back(::QueueUp{point, nullptr});
}

const std::vector<engine::Ref<engine::GameObject>>* Shop::FacilityPoints(const MapPoint& points) const
{
    return &points.ShopNode;
}

std::vector<std::string> Shop::CompletionNames() const { return {GF::MVC::MSG::ShopComplete}; }

std::vector<Station*> Shop::Stations() const
{
    std::vector<Station*> out;
    for (const auto& s : sells) out.push_back(s.get());
    out.push_back(cashier.get());
    return out;
}

// The till is left out, though Stations includes it, so a browsing shopper is not sent there as if
// to a shelf.
std::vector<Station*> Shop::StationsFor(const Student&) const
{
    std::vector<Station*> out;
    for (const auto& s : sells) out.push_back(s.get());
    return out;
}

bool Shop::HasCashier() const { return cashier && cashier->OwnStaff(); }

bool Shop::TillBusy() const { return !cashier || !cashier->data || cashier->data->IsWork; }

bool Shop::Dispatch(Student& s)
{
    if (!HasCashier()) {
        // Nobody can take the money: the shopper goes to do something else.
        LeaveSlots(SlotsFor(s), s);
        Unlist(&s);
        s.ChangeState(State::ShopComplete);
        return false;
    }
    return FacilityController::Dispatch(s);
}

bool Shop::IsWaitingAtShelf(const Student& s) const
{
    return std::any_of(_waitingAtShelf.begin(), _waitingAtShelf.end(),
                       [&s](const engine::Ref<Student>& w) { return w.get() == &s; });
}

void Shop::DoPay(Student& s)
{
    if (!TillBusy()) {
        Pay(s);
        return;
    }
    // A queued shopper gives up its place before asking again, so it cannot hold two.
    if (s.curState == State::ShopPay_QueueUp) LeaveSlots(PayQueueUp, s);
    engine::Ref<Shop> self(this);
    if (TakeSlot(PayQueueUp, s, [self](Student& st) {
            if (self) self->QueueUp_Pay(st);
        }, "walkandbasket")) {
        std::erase_if(_waitingAtShelf, [&s](const engine::Ref<Student>& w) { return !w || w.get() == &s; });
        return;
    }
    // Till busy and every pay place taken: the shopper waits at its shelf and is offered the
    // till, or a pay place, whenever the till frees.
    if (!IsWaitingAtShelf(s)) {
        _waitingAtShelf.emplace_back(&s);
        s.PlayIdle();
    }
}

void Shop::Pay(Student& s)
{
    std::erase_if(_waitingAtShelf, [&s](const engine::Ref<Student>& w) { return !w || w.get() == &s; });
    if (Shop_Cashier* till = cashier.get()) till->Use(s);
    LeaveSlots(PayQueueUp, s);
}

void Shop::QueueUp_Pay(Student& s)
{
    s.StopMove(engine::Vector3{0.f, PayQueueYaw, 0.f}, false);
    s.ChangeState(State::ShopPay_QueueUp);
    s.Delay2ShowToast(5.f, State::Graduate);
    // The till may have freed during the walk to the pay place, so it is tried once more.
    ReCheck_Pay(s);
}

void Shop::ReCheck_Pay(Student& s)
{
    if (!TillBusy()) Pay(s);
}

void Shop::TillFreed()
{
    // Dispatch can unlist a shopper during the loop, so a copy is walked. One pass in list order
    // serves payers and browsers alike, each by its state.
    const std::vector<engine::Ref<Student>> listed = _queueStudents;
    for (const engine::Ref<Student>& w : listed) {
        Student* s = w.get();
        if (!s) continue;
        if (s->curState == State::ShopPay_QueueUp || (s->curState == State::DoShop && IsWaitingAtShelf(*s))) DoPay(*s);
        if (s->curState == State::Shop_QueueUp) Dispatch(*s);
    }
}

std::vector<std::string> Shop::ListNotificationInterests()
{
    std::vector<std::string> names = FacilityController::ListNotificationInterests();
    names.emplace_back(GF::MVC::MSG::ShopOver);
    return names;
}

void Shop::HandleNotification(GF::MVC::INotification& notification)
{
    const std::string& name = notification.Name();
    if (name == GF::MVC::MSG::ShopOver) {
        // The freed shelf is not offered to the browsing queue here.
        if (Student* s = notification.Body().asObject<Student>()) DoPay(*s);
        return;
    }
    if (name == GF::MVC::MSG::ShopComplete) {
        if (notification.Body().asObject<Student>()) CountServed();
        // The payer must be off the list before TillFreed runs, or it could be offered the till
        // again.
        Unlist(notification.Body().asObject<Student>());
        TillFreed();
        return;
    }
    FacilityController::HandleNotification(notification);
}
