#pragma once

#include "engine/core/Ref.h"
#include "framework/bus/ComponentEx.h"
#include "simulation/student/State.h"

#include <vector>

namespace GF {
class Building;
}
class Student;

// What every facility controller shares: the building beside it, the waiting list and the
// hand-over of a student that reaches the facility's entrance. The one dispatch (first
// eligible station in scene order, else the first free queue place, else elsewhere; waiting
// students before a newcomer) is written once here; each controller says what is particular
// to it.
class FacilityController : public GF::MVC::ComponentEx {
public:
    engine::Ref<GF::Building> data;
    std::vector<engine::Ref<Student>> _queueStudents;

    // Arrival of a student in the facility's going state at its entrance.
    virtual void Do(Student& s) = 0;

    // The controller of the current map that takes students arriving in this going state
    // (Go2Registr, Go2SubjectOne, ...); null when the map has none, and the student then
    // idles and chooses again.
    static FacilityController* ForGoingState(State going);

protected:
    // The going state this controller answers; registered while it lives.
    virtual State GoingState() const = 0;
    void start() override;
    void onDestroy() override;
};
