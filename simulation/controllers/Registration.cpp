/*
 * Answers the questions FacilityController leaves open for enrolment: which stations serve, who
 * counts as waiting, and what happens when no desk or waiting place is left. Desks and benches are
 * gathered in start and then shared by the overrides. A student's bench seat is taken in
 * TakeWaitingPlace and given up in AfterUse.
 */
#include "simulation/controllers/Registration.h"

#include "engine/core/GameObject.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Equipment.h"
#include "simulation/student/Student.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"

void Registration::start()
{
    Instance = this;
    _officeTables.clear();
    for (Registration_OfficeTable* t : gameObject().getComponentsInChildren<Registration_OfficeTable>(true))
        _officeTables.emplace_back(t);
    _chairs.clear();
    for (Registration_Chair* c : gameObject().getComponentsInChildren<Registration_Chair>(true)) _chairs.emplace_back(c);
    FacilityController::start();
}

// A student on a bench is still waiting for a desk, so Registr_Chair counts as well as the queue
// state.
bool Registration::IsWaiting(const Student& s) const
{
    return s.curState == State::Registr_QueueUp || s.curState == State::Registr_Chair;
}

float Registration::QueueYaw(const Student&) const { return MyClient::SceneIndex == 1 ? 90.f : 180.f; }

const std::vector<engine::Ref<engine::GameObject>>* Registration::FacilityPoints(const MapPoint& points) const
{
    return &points.RegistrationPos;
}

std::vector<std::string> Registration::CompletionNames() const { return {GF::MVC::MSG::RegistrComplete}; }

std::vector<Station*> Registration::Stations() const
{
    std::vector<Station*> desks;
    for (const auto& t : _officeTables) desks.push_back(t.get());
    return desks;
}

// A desk enrols only with its receptionist.
bool Registration::IsEligible(Station& station, const Student&) const { return station.OwnStaff() != nullptr; }

// No record is kept here of which bench held the student, so each existing one is told.
void Registration::AfterUse(Student& s)
{
    for (const auto& chair : _chairs)
        if (chair) chair->StudentLeave(s);
}

bool Registration::TakeWaitingPlace(Student& s)
{
    for (const auto& chair : _chairs) {
        // A seated student, or one on its way to a seat, keeps its seat.
        if (s.curState == State::Registr_Chair) return true;
        if (!chair || !chair->data || chair->data->Level < 1) continue;
        // The queue place is given up only once a bench has accepted the student; after a refusal
        // the next bench is tried.
        if (chair->FindChair(s)) {
            LeaveSlots(SlotsFor(s), s);
            return true;
        }
    }
    return false;
}

void Registration::NothingFree(Student& s)
{
    s.ChangeState(State::Npc);
    if (GameManager* manager = GameManager::Instance.get()) manager->SetFakeStudentCount(-1);
}

std::vector<std::string> Registration::ListNotificationInterests()
{
    // Adding to the base list keeps the base class's own messages coming in.
    std::vector<std::string> names = FacilityController::ListNotificationInterests();
    names.emplace_back(GF::MVC::MSG::ReCheck);
    return names;
}

void Registration::HandleNotification(GF::MVC::INotification& notification)
{
    // ReCheck ends here even when its body is no Student; other messages go to the base class.
    if (notification.Name() == GF::MVC::MSG::ReCheck) {
        if (Student* s = notification.Body().asObject<Student>()) ReCheck(*s);
        return;
    }
    FacilityController::HandleNotification(notification);
}
