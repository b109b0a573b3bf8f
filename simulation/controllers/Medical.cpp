/*
 * Takes a patient from chair to desk to bed. A desk accepts a patient only together with a bed,
 * which BeforeUse reserves in _dicBeds; the reservation lasts through the consultation and the
 * cure, until MedicalComplete releases it. Do and Dispatch both go through DoMedical and differ in
 * whether a free chair seat is required. The base class's queue slots are not used for waiting;
 * its TakeStation and notification handling are.
 */
#include "simulation/controllers/Medical.h"

#include "engine/core/GameObject.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/services/Medical_Bed.h"
#include "stations/services/Medical_Chair.h"
#include "stations/services/Medical_Table.h"

#include <algorithm>

void Medical::start()
{
    Instance = this;
    tables.clear();
    for (Medical_Table* t : gameObject().getComponentsInChildren<Medical_Table>(true)) tables.emplace_back(t);
    chairs.clear();
    for (Medical_Chair* c : gameObject().getComponentsInChildren<Medical_Chair>(true)) chairs.emplace_back(c);
    beds.clear();
    _dicBeds.clear();
    for (Medical_Bed* b : gameObject().getComponentsInChildren<Medical_Bed>(true)) {
        beds.emplace_back(b);
        // A null patient marks the bed as unreserved.
        _dicBeds.emplace_back(b, nullptr);
    }
    FacilityController::start();
}

const std::vector<engine::Ref<engine::GameObject>>* Medical::FacilityPoints(const MapPoint& points) const
{
    return &points.Yiwushi;
}

std::vector<std::string> Medical::CompletionNames() const { return {GF::MVC::MSG::MedicalComplete}; }

std::vector<Station*> Medical::Stations() const
{
    std::vector<Station*> out;
    for (const auto& t : tables) out.push_back(t.get());
    return out;
}

void Medical::Do(Student& s)
{
    DispatchWaiting();
    if (!IsListed(s)) _queueStudents.emplace_back(&s);
    // A newcomer passes false and so must find a free chair seat, even if a desk could take it at
    // once. Waiting patients come through Dispatch with true, since full chairs must not stop
    // those sitting on them.
    if (!DoMedical(s, false)) {
        Unlist(&s);
        NothingFree(s);
    }
}

bool Medical::DoMedical(Student& s, bool isIgnor)
{
    if (!data || data->Level < 1) return false;
    if (!isIgnor && !CanEnter()) return false;
    if (TakeStation(s)) return true;
    return TakeWaitingPlace(s);
}

// The patient already has its chair, so the waiting-place step of the base version is left out.
void Medical::ReCheck(Student& s) { TakeStation(s); }

// Checking the bed here, before the desk is taken, means SetBed has a built, unreserved bed to
// find. With two staffed desks and one free bed, just one more patient is seen.
bool Medical::IsEligible(Station& station, const Student&) const { return station.OwnStaff() && HasBed(); }

void Medical::BeforeUse(Station&, Student& s) { SetBed(s); }

void Medical::AfterUse(Student& s)
{
    // The patient's row is not recorded here, so each row is told that it has left.
    for (const auto& chair : chairs)
        if (chair) chair->StudentLeave(s);
}

bool Medical::TakeWaitingPlace(Student& s)
{
    for (const auto& chair : chairs) {
        // A seated patient, or one on its way to a seat, keeps its seat.
        if (s.curState == State::Medical_Chair) return true;
        if (!chair || !chair->data || chair->data->Level < 1 || !chair->HasFreeSeat()) continue;
        chair->Use(s);
        return true;
    }
    return false;
}

bool Medical::CanEnter() const
{
    return std::any_of(chairs.begin(), chairs.end(), [](const engine::Ref<Medical_Chair>& c) {
        return c && c->data && c->data->Level >= 1 && c->HasFreeSeat();
    });
}

bool Medical::HasBed() const
{
    // The patient reference reads empty once the student is destroyed, so its bed counts as free
    // again without a call to LevelBed.
    return std::any_of(_dicBeds.begin(), _dicBeds.end(), [](const auto& entry) {
        const Medical_Bed* bed = entry.first.get();
        return bed && bed->data && bed->data->Level >= 1 && !entry.second;
    });
}

void Medical::SetBed(Student& s)
{
    // Takes the first match in bed order, by the same test as HasBed; with no match nothing is
    // reserved.
    for (auto& [bed, patient] : _dicBeds)
        if (bed && bed->data && bed->data->Level >= 1 && !patient) {
            patient = &s;
            return;
        }
}

void Medical::LevelBed(const Student& s)
{
    for (auto& entry : _dicBeds)
        if (entry.second.get() == &s) {
            entry.second = nullptr;
            return;
        }
}

Medical_Bed* Medical::BedOf(const Student& s) const
{
    for (const auto& [bed, patient] : _dicBeds)
        if (patient.get() == &s) return bed.get();
    return nullptr;
}

void Medical::Go2Bed(Student& s)
{
    // The patient's own bed stays reserved during this dispatch, so none of the others can be
    // given it.
    DispatchWaiting();
    if (Medical_Bed* bed = BedOf(s)) {
        bed->Use(s);
        return;
    }
    // No bed holds s any more: it leaves uncured rather than stand at the desk for ever.
    Unlist(&s);
    s.ChangeState(State::MedicalComplete);
}

void Medical::HandleNotification(GF::MVC::INotification& notification)
{
    // The bed is released before the base handler dispatches the waiting patients. With a single
    // bed, the reverse order would find HasBed false and leave them sitting until a later
    // notification.
    if (notification.Name() == GF::MVC::MSG::MedicalComplete)
        if (const Student* s = notification.Body().asObject<Student>()) LevelBed(*s);
    FacilityController::HandleNotification(notification);
}
