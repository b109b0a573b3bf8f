/*
 * Moves students between a facility's entrance, queue slots and stations. Do lists a newcomer and
 * calls Dispatch, which tries the precondition, a station, a waiting place and a queue slot in
 * that order; the first that accepts ends the search. Completion and build notifications run
 * DispatchWaiting over the same list, so the queue advances without polling. Subclasses supply
 * stations, states and extra conditions through the virtual hooks, and must call the base start to
 * be registered and get their slots.
 */
#include "simulation/controllers/FacilityController.h"

#include "engine/core/GameObject.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "simulation/student/Student.h"
#include "stations/Station.h"

#include <algorithm>

namespace {

std::vector<engine::Ref<FacilityController>>& Registered()
{
    // A function-local static is built on first use, so it does not depend on the initialisation
    // order of other source files.
    static std::vector<engine::Ref<FacilityController>> controllers;
    return controllers;
}

}  // namespace

void FacilityController::start()
{
    Registered().emplace_back(this);
    if (!data) data = gameObject().getComponent<GF::Building>();
    // Slots need both the building and the way-point registry to exist by now; otherwise
    // QueueUpData is left as it was.
    if (data && MapPoint::Instance)
        if (const auto* points = FacilityPoints(*MapPoint::Instance)) data->QueueUpData = MakeSlots(*points);
}

void FacilityController::onDestroy()
{
    // Entries whose controller has already gone are dropped in the same pass.
    std::erase_if(Registered(), [this](const engine::Ref<FacilityController>& c) { return !c || c.get() == this; });
    ComponentEx::onDestroy();
}

FacilityController* FacilityController::ForGoingState(State going)
{
    // The newest controller of a kind is the current map's.
    auto& controllers = Registered();
    for (auto it = controllers.rbegin(); it != controllers.rend(); ++it)
        if (FacilityController* c = it->get(); c && c->GoingState() == going) return c;
    return nullptr;
}

FacilityController::Slots FacilityController::MakeSlots(const std::vector<engine::Ref<engine::GameObject>>& points)
{
    Slots slots;
    // Elements 0 and 1 are the entrance and exit, so five points give three slots, and two or
    // fewer give none.
    for (std::size_t i = 2; i < points.size(); ++i) slots.push_back(::QueueUp{points[i], nullptr});
    return slots;
}

bool FacilityController::IsListed(const Student& s) const
{
    return std::any_of(_queueStudents.begin(), _queueStudents.end(),
                       [&s](const engine::Ref<Student>& w) { return w.get() == &s; });
}

void FacilityController::Unlist(const Student* s)
{
    // Students destroyed since they were listed go too: nobody can name them any more.
    std::erase_if(_queueStudents, [s](const engine::Ref<Student>& w) { return !w || w.get() == s; });
}

void FacilityController::Do(Student& s)
{
    // Those already waiting go first, so a newcomer cannot take a station ahead of them.
    DispatchWaiting();
    // Listed before the dispatch because Dispatch may itself unlist s, as the computer hall's
    // precondition does; adding it afterwards would leave a departed student on the list.
    if (!IsListed(s)) _queueStudents.emplace_back(&s);
    if (!Dispatch(s)) {
        Unlist(&s);
        NothingFree(s);
    }
}

void FacilityController::DispatchWaiting()
{
    // A copy: a station's report may run inside a dispatch and change the list.
    const std::vector<engine::Ref<Student>> waiting = _queueStudents;
    // The state is read at each turn, not when the copy is made, so a student that an earlier
    // dispatch has moved on is skipped.
    for (const engine::Ref<Student>& w : waiting)
        if (Student* s = w.get(); s && IsWaiting(*s)) Dispatch(*s);
}

bool FacilityController::Dispatch(Student& s)
{
    if (Precondition(s)) return true;
    if (TakeStation(s)) return true;
    if (TakeWaitingPlace(s)) return true;
    // The walk may outlast this controller, so the callback holds a reference that can read empty
    // instead of a bare this.
    engine::Ref<FacilityController> self(this);
    return TakeSlot(SlotsFor(s), s, [self](Student& st) {
        if (FacilityController* c = self.get()) c->QueueUp(st);
    }, "walk");
}

bool FacilityController::TakeStation(Student& s)
{
    for (Station* station : StationsFor(s)) {
        if (!station || !station->IsFree() || !IsEligible(*station, s)) continue;
        // The hook runs before Use so that whatever the service depends on is in place, such as
        // the infirmary's bed reservation. The queue slot is given up after a station has accepted
        // s.
        BeforeUse(*station, s);
        station->Use(s);
        LeaveSlots(SlotsFor(s), s);
        AfterUse(s);
        return true;
    }
    return false;
}

bool FacilityController::TakeSlot(Slots& slots, Student& s, std::function<void(Student&)> onArrival,
                                  const std::string& clip)
{
    // A waiting student moves up to the first free slot, which may be the one it just left.
    if (s.curState == QueueState()) LeaveSlots(slots, s);
    for (::QueueUp& slot : slots) {
        if (!slot.IsFree()) continue;
        // Claimed when the walk starts, not on arrival, so two students are never sent to the same
        // slot.
        slot.student = &s;
        s.Move2Pos(MapPoint::PositionOf(slot.QueueUpPoint), std::move(onArrival), clip);
        return true;
    }
    return false;
}

void FacilityController::LeaveSlots(Slots& slots, const Student& s)
{
    for (::QueueUp& slot : slots)
        if (slot.student.get() == &s) slot.student = nullptr;
}

void FacilityController::QueueUp(Student& s)
{
    s.StopMove(engine::Vector3{0.f, QueueYaw(s), 0.f}, false);
    s.ChangeState(QueueState());
    s.Delay2ShowToast(5.f, State::Graduate);
    // A station may have come free during the walk, when DispatchWaiting passed s over because it
    // was not yet in the queue state.
    ReCheck(s);
}

void FacilityController::ReCheck(Student& s)
{
    if (TakeStation(s)) return;
    TakeWaitingPlace(s);
}

void FacilityController::StationFreed()
{
    // Dispatching first lets a station that is refilled at once count as busy, so its supervisors
    // are not idled between two students.
    DispatchWaiting();
    IdleSupervisors();
}

void FacilityController::IdleSupervisors()
{
    const std::vector<Station*> stations = Stations();
    const bool busy = std::any_of(stations.begin(), stations.end(),
                                  [](Station* st) { return st && st->data && st->data->IsWork; });
    if (busy) return;
    for (GF::Staff* staff : Supervisors())
        if (staff) staff->PlayIdleAnim();
}

std::vector<std::string> FacilityController::ListNotificationInterests()
{
    std::vector<std::string> names = CompletionNames();
    names.emplace_back(GF::MVC::MSG::BuildEquipment);
    return names;
}

void FacilityController::HandleNotification(GF::MVC::INotification& notification)
{
    const std::string& name = notification.Name();
    // A new station or staff member may serve someone already queueing; no service has ended, so
    // nobody is counted or unlisted.
    if (name == GF::MVC::MSG::BuildEquipment) {
        DispatchWaiting();
        return;
    }
    // The names are fixed for a controller's life; read once, not on every notification.
    if (!m_completionsRead) {
        m_completions = CompletionNames();
        m_completionsRead = true;
    }
    if (std::find(m_completions.begin(), m_completions.end(), name) == m_completions.end()) return;
    // The body is null when the student was destroyed on the way; the list still moves on.
    const Student* served = notification.Body().asObject<Student>();
    // With a null student nothing is counted, and Unlist then just clears out entries of destroyed
    // students.
    if (served) CountServed();
    Unlist(served);
    StationFreed();
}

bool FacilityController::IsWaiting(const Student& s) const { return s.curState == QueueState(); }

std::vector<Station*> FacilityController::StationsFor(const Student&) const { return Stations(); }

bool FacilityController::IsEligible(Station&, const Student&) const { return true; }

bool FacilityController::Precondition(Student&) { return false; }

void FacilityController::BeforeUse(Station&, Student&) {}

void FacilityController::AfterUse(Student&) {}

bool FacilityController::TakeWaitingPlace(Student&) { return false; }

FacilityController::Slots& FacilityController::SlotsFor(const Student&)
{
    // Shared by controllers without a building and emptied on each call, so TakeSlot finds no slot
    // in it and returns false.
    static Slots none;
    none.clear();
    return data ? data->QueueUpData : none;
}

void FacilityController::NothingFree(Student& s) { s.NextToDo(); }

std::vector<GF::Staff*> FacilityController::Supervisors() const { return {}; }
