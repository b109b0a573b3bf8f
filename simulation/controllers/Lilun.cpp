/*
 * Seats students directly in the theory classroom, bypassing the shared dispatch. DoTheory needs a
 * teacher from the platform and a free seat in a built row; failing either, it sends the student
 * on. Check is the counterpart after a lesson and idles the teacher. This class never adds to the
 * waiting list, so the base class mainly provides registration and the building.
 */
#include "simulation/controllers/Lilun.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Staff.h"
#include "simulation/student/Student.h"
#include "stations/theory/Lilun_Chair.h"
#include "stations/theory/Lilun_Platform.h"

namespace {

constexpr int OutdoorGraphMask = 1;

}  // namespace

void Lilun::start()
{
    Instance = this;
    m_Platform = gameObject().getComponentInChildren<Lilun_Platform>(true);
    m_Chairs.clear();
    for (Lilun_Chair* c : gameObject().getComponentsInChildren<Lilun_Chair>(true)) m_Chairs.emplace_back(c);
    FacilityController::start();
}

const std::vector<engine::Ref<engine::GameObject>>* Lilun::FacilityPoints(const MapPoint& points) const
{
    return &points.TheoryPos;
}

std::vector<Station*> Lilun::Stations() const
{
    std::vector<Station*> rows;
    for (const auto& c : m_Chairs) rows.push_back(c.get());
    return rows;
}

GF::Staff* Lilun::Teacher() const { return m_Platform ? m_Platform->Teacher() : nullptr; }

void Lilun::DoTheory(Student& s)
{
    if (GF::Staff* teacher = Teacher()) {
        // He is set to work even when the room turns out to be full: it is in a lesson then.
        teacher->Work();
        for (const auto& row : m_Chairs)
            if (row && row->data && row->data->Level >= 1 && row->FindChair(s)) return;
    }
    // This state means s came straight from the enrolment desk, so it leaves through LilunComplete
    // instead of choosing again on the spot.
    if (s.curState == State::DoRegistr) {
        s.ChangeState(State::LilunComplete);
        return;
    }
    // The mask is set before NextToDo, so the next activity is chosen with the outdoor graph
    // already selected.
    if (engine::NavAgent* seeker = s._seeker.get()) seeker->setGraphMask(OutdoorGraphMask);
    s.NextToDo();
}

void Lilun::Check()
{
    // A single taken seat in any row keeps the teacher working.
    for (const auto& row : m_Chairs)
        if (row && row->_dicStudent.Occupied() > 0) return;
    if (GF::Staff* teacher = Teacher()) teacher->PlayIdleAnim();
}
