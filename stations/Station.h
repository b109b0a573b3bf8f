#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/student/State.h"

#include <functional>
#include <memory>
#include <string>

namespace GF {
class Building;
class Equipment;
class Staff;
}  // namespace GF
class FacilityController;
class SeatMap;
class Student;

// The behaviour on one piece of equipment that serves students for its facility's controller.
// The cycle is the same everywhere: the controller hands over a student, the station walks it
// in, waits a staff-buffed time on game time, books the gain, sets the next state and reports;
// the busy flag is cleared before the report, so the controller can hand the station its next
// student inside the report. A student that is destroyed or taken elsewhere (it graduated, it
// left with its bus) before the end gives the station back without a report about it.
class Station : public GF::MVC::ComponentEx {
public:
    using Arrival = std::function<void(Student&)>;

    engine::Ref<GF::Equipment> data;

    // Built and not busy.
    bool IsFree() const;
    // Takes a student handed over by the controller.
    virtual void Use(Student& s);

    // The controller of the facility this station stands in, and its building.
    FacilityController* Controller() const;
    GF::Building* OwnBuilding() const;
    // The hired staff member of this equipment, or null.
    GF::Staff* OwnStaff() const;

    // A property of this equipment at its current level, linked equipment included.
    float Property(int id) const;
    // The equipment's seats, in its table row's StudentPos order; none without equipment.
    void AddSeats(SeatMap& seats) const;
    // value changed by buff `id` of every hired staff member of the building, in the order of
    // the building's equipment.
    float BuildingBuff(int id, float value, bool isAdd) const;
    // value changed by buff `id` of this equipment's own staff member only.
    float OwnStaffBuff(int id, float value, bool isAdd) const;

    // World position of this station, and a student place: entry k of StudentPos / StudentRotate
    // (zero when the row has fewer).
    engine::Vector3 Position() const;
    engine::Vector3 StudentPos(std::size_t k) const;
    engine::Vector3 StudentRotate(std::size_t k) const;

protected:
    void start() override;

    // Step 1 of the cycle for a one-student station: busy, the doing state, the walk in.
    void TakeOne(Student& s, State doing, engine::Vector3 approach, Arrival arrive, const std::string& clip = "walk");
    // Walks s to `approach`; `arrive` runs when it gets there. A student destroyed or taken
    // elsewhere on the way runs `release` instead.
    void WalkIn(Student& s, engine::Vector3 approach, Arrival arrive, const std::string& clip,
                std::function<void()> release);
    // The service wait from the arrival: `time` seconds of game time, then `end` for a student
    // still being served, else `release`.
    void WaitService(Student& s, float time, Arrival end, std::function<void()> release, std::string name);
    // Gives a one-student station back when its student went away: free, staff idle, and the
    // controller moves its waiting students on.
    void Release();
    // The own staff starts or stops working, when one is hired.
    void StaffWork() const;
    void StaffIdle() const;

private:
    engine::Routine WatchWalk(engine::Ref<Student> s, State doing, std::shared_ptr<bool> arrived,
                              std::function<void()> release);
    engine::Routine Serve(engine::Ref<Student> s, State doing, float time, Arrival end, std::function<void()> release);
};
