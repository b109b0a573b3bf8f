/*
 * Serves meals in two steps, seat and payment first, eating second. SeatAndPay reserves a table
 * seat and puts the student at the counter; when it fails, the shared dispatch can offer just a
 * queue slot, because StationsFor is empty here. The counter's DiningHallPay notification then
 * runs Paid, which hands the student to the table holding its seat. DininghallComplete goes to the
 * base class, which unlists the student and dispatches the queue again.
 */
#include "simulation/controllers/DiningHall.h"

#include "engine/core/GameObject.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/services/DiningHall_Counter.h"
#include "stations/services/DiningHall_Table.h"

void DiningHall::start()
{
    Instance = this;
    const auto counters = gameObject().getComponentsInChildren<DiningHall_Counter>(true);
    counter = counters.empty() ? nullptr : counters.front();
    tables.clear();
    for (DiningHall_Table* t : gameObject().getComponentsInChildren<DiningHall_Table>(true)) tables.emplace_back(t);
    FacilityController::start();
}

const std::vector<engine::Ref<engine::GameObject>>* DiningHall::FacilityPoints(const MapPoint& points) const
{
    return &points.DiningHallPos;
}

std::vector<std::string> DiningHall::CompletionNames() const { return {GF::MVC::MSG::DininghallComplete}; }

std::vector<Station*> DiningHall::Stations() const
{
    std::vector<Station*> out{counter.get()};
    for (const auto& t : tables) out.push_back(t.get());
    return out;
}

bool DiningHall::Dispatch(Student& s) { return SeatAndPay(s) || FacilityController::Dispatch(s); }

// The result is dropped on purpose: a student that gets no seat already stands in its slot and
// waits for the next DispatchWaiting.
void DiningHall::ReCheck(Student& s) { SeatAndPay(s); }

bool DiningHall::SeatAndPay(Student& s)
{
    // An unbuilt counter serves nobody, like a busy one.
    DiningHall_Counter* till = counter.get();
    // The counter is tested before any seat is sought, so a student turned away by a busy counter
    // leaves no seat reserved behind it.
    if (!till || !till->IsFree()) return false;
    for (const auto& table : tables) {
        if (!table || !table->data || table->data->Level < 1) continue;
        if (!table->FindTable(s)) continue;
        till->Use(s);
        LeaveSlots(SlotsFor(s), s);
        return true;
    }
    return false;
}

void DiningHall::Paid(Student& s)
{
    // Only the table that holds the seat takes the student; the others are not told.
    for (const auto& table : tables)
        if (table && table->data && table->data->Level >= 1 && table->HoldsSeatOf(s)) {
            table->Use(s);
            return;
        }
    // Its seat is gone (the table was taken down): the meal is over without eating.
    Unlist(&s);
    s.ChangeState(State::DiningHallComplete);
}

std::vector<std::string> DiningHall::ListNotificationInterests()
{
    std::vector<std::string> names = FacilityController::ListNotificationInterests();
    names.emplace_back(GF::MVC::MSG::DiningHallPay);
    return names;
}

void DiningHall::HandleNotification(GF::MVC::INotification& notification)
{
    // Payment is not a completion name, so the base handler would ignore it. Nobody is counted as
    // served yet, but the queue is dispatched even when the student is gone, since its place at
    // the counter may be free.
    if (notification.Name() == GF::MVC::MSG::DiningHallPay) {
        if (Student* s = notification.Body().asObject<Student>()) Paid(*s);
        DispatchWaiting();
        return;
    }
    FacilityController::HandleNotification(notification);
}
