#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/controllers/QueueUp.h"
#include "simulation/student/State.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace GF {
class Building;
class Staff;
}  // namespace GF
class MapPoint;
class Station;
class Student;

// What every facility controller shares: the building beside it, the waiting list, the queue
// slots and the one dispatch. A student is handed to the first eligible station in scene order,
// else to the facility's own waiting places, else to the first free queue slot; waiting students
// are dispatched again, in arrival order, before a newcomer and whenever a station finishes or
// something is built or hired. Each controller says only what is particular to it.
class FacilityController : public GF::MVC::ComponentEx {
public:
    using Slots = std::vector<::QueueUp>;

    engine::Ref<GF::Building> data;
    std::vector<engine::Ref<Student>> _queueStudents;

    // Arrival of a student in the facility's going state at its entrance.
    virtual void Do(Student& s);
    // Seats or queues one student; false when it could do neither (and nothing changed).
    virtual bool Dispatch(Student& s);
    // Arrival callback at a queue place: turn to the queue, wait, try a station.
    virtual void QueueUp(Student& s);
    // Seat attempt for a student that has just reached its waiting place.
    virtual void ReCheck(Student& s);
    // Every listed student that is waiting here is dispatched again, in list order.
    void DispatchWaiting();
    // A station gave up a student that left it before the end of its service: the waiting
    // students get the chance the completion notification would have given them.
    void StationFreed();

    bool IsListed(const Student& s) const;
    // Students this facility has finished with since it started.
    int ServedCount() const { return m_served; }
    // A facility whose service ends without a completion notification (or that handles its own)
    // counts each student it finished with here.
    void CountServed() { ++m_served; }

    // The controller of the current map that takes students arriving in this going state
    // (Go2Registr, Go2SubjectOne, ...); null when the map has none, and the student then
    // idles and chooses again.
    static FacilityController* ForGoingState(State going);

    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    // The going state this controller answers; registered while it lives.
    virtual State GoingState() const = 0;
    virtual State QueueState() const = 0;
    // Whether s waits here (in the queue, or in the facility's other waiting places).
    virtual bool IsWaiting(const Student& s) const;
    // The yaw s faces at a queue place, in degrees.
    virtual float QueueYaw(const Student& s) const = 0;
    // The facility array of the way-point registry: [0] entrance, [1] exit, [2..] queue places.
    virtual const std::vector<engine::Ref<engine::GameObject>>* FacilityPoints(const MapPoint& points) const = 0;
    // The notifications a station sends when it has finished with a student (body: the student).
    virtual std::vector<std::string> CompletionNames() const = 0;

    // The stations of this facility in scene order; those a student may be given.
    virtual std::vector<Station*> Stations() const = 0;
    virtual std::vector<Station*> StationsFor(const Student& s) const;
    // Conditions of this facility on top of built and free.
    virtual bool IsEligible(Station& station, const Student& s) const;
    // Runs before a dispatch looks for a station; true when it dealt with s itself.
    virtual bool Precondition(Student& s);
    // Just before the chosen station takes s (a teacher starts working).
    virtual void BeforeUse(Station& station, Student& s);
    // Just after a station took s (a seated student gives up its chair).
    virtual void AfterUse(Student& s);
    // The facility's own waiting places between the stations and the queue (chairs); true when
    // s holds one (already, or now).
    virtual bool TakeWaitingPlace(Student& s);
    // The queue slots s may take.
    virtual Slots& SlotsFor(const Student& s);
    // An arrival that found no place: by default it chooses another activity.
    virtual void NothingFree(Student& s);
    // The staff members who supervise the facility and idle once no station is busy.
    virtual std::vector<GF::Staff*> Supervisors() const;

    // The station step alone: the first eligible station takes s; false when there is none.
    bool TakeStation(Student& s);
    // The first free slot of `slots` takes s, after s left any slot it held there; s walks
    // to it and `onArrival` runs when it gets there.
    bool TakeSlot(Slots& slots, Student& s, std::function<void(Student&)> onArrival, const std::string& clip);
    static void LeaveSlots(Slots& slots, const Student& s);
    // Queue slots from elements 2, 3, ... of a facility array.
    static Slots MakeSlots(const std::vector<engine::Ref<engine::GameObject>>& points);
    void Unlist(const Student* s);

    void start() override;
    void onDestroy() override;

private:
    void IdleSupervisors();

    int m_served = 0;
    std::vector<std::string> m_completions;
    bool m_completionsRead = false;
};
