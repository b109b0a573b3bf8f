/*
 * Splits one facility into men's and women's sides on top of the FacilityController dispatch. Sex
 * decides both the places a student may use (StationsFor) and the queue to wait in (SlotsFor), and
 * the two must agree. When a place reports ToiletWashing, the student goes on to a free basin or
 * straight to the completed state, and the base then handles the same message.
 */
#include "simulation/controllers/Toilet.h"

#include "engine/core/GameObject.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "simulation/MapPoint.h"
#include "simulation/facility/Building.h"
#include "simulation/student/Student.h"
#include "stations/services/Toilet_Man.h"
#include "stations/services/Toilet_Washing.h"
#include "stations/services/Toilet_Woman.h"

namespace {

constexpr int ManSex = 1;

}  // namespace

void Toilet::start()
{
    Instance = this;
    _man.clear();
    for (Toilet_Man* p : gameObject().getComponentsInChildren<Toilet_Man>(true)) _man.emplace_back(p);
    _woman.clear();
    for (Toilet_Woman* p : gameObject().getComponentsInChildren<Toilet_Woman>(true)) _woman.emplace_back(p);
    _washing.clear();
    for (Toilet_Washing* p : gameObject().getComponentsInChildren<Toilet_Washing>(true)) _washing.emplace_back(p);
    FacilityController::start();
    WomanQueueUpData.clear();
    // Runs after the base start because it rewrites both lists: the men's slots replace whatever
    // the building's queue held until then.
    if (data && MapPoint::Instance) SplitQueue(MapPoint::Instance->ToiletPos, data->QueueUpData, WomanQueueUpData);
}

void Toilet::SplitQueue(const std::vector<engine::Ref<engine::GameObject>>& points, Slots& men, Slots& women)
{
    men.clear();
    women.clear();
    // The first two points are not queue places, so fewer than three points leave both queues
    // empty.
    if (points.size() < 3) return;
    const std::size_t length = points.size();
    // Nine points leave seven places and half is 3: the men get indices 2 to 5, the women 6 to 8.
    const std::size_t half = (length - 2) / 2;
    for (std::size_t i = 2; i < length - half; ++i) men.push_back(::QueueUp{points[i], nullptr});
    // From the back: one list never holds a place of the other.
    for (std::size_t i = length - half; i < length; ++i) women.push_back(::QueueUp{points[i], nullptr});
}

bool Toilet::IsMan(const Student& s) { return s.data.Sex == ManSex; }

// Only women in scene 1 face 0 degrees; everyone else queues at 180.
float Toilet::QueueYaw(const Student& s) const { return MyClient::SceneIndex == 1 && !IsMan(s) ? 0.f : 180.f; }

const std::vector<engine::Ref<engine::GameObject>>* Toilet::FacilityPoints(const MapPoint& points) const
{
    return &points.ToiletPos;
}

std::vector<std::string> Toilet::CompletionNames() const { return {GF::MVC::MSG::ToiletWashing}; }

std::vector<Station*> Toilet::Stations() const
{
    std::vector<Station*> out;
    for (const auto& p : _man) out.push_back(p.get());
    for (const auto& p : _woman) out.push_back(p.get());
    for (const auto& p : _washing) out.push_back(p.get());
    return out;
}

std::vector<Station*> Toilet::StationsFor(const Student& s) const
{
    // Basins are left out on purpose: they are reached through Go2Wash, not as a first place.
    std::vector<Station*> out;
    if (IsMan(s))
        for (const auto& p : _man) out.push_back(p.get());
    else
        for (const auto& p : _woman) out.push_back(p.get());
    return out;
}

FacilityController::Slots& Toilet::SlotsFor(const Student& s)
{
    if (!IsMan(s)) return WomanQueueUpData;
    return FacilityController::SlotsFor(s);
}

void Toilet::Go2Wash(Student& s)
{
    for (const auto& basin : _washing)
        if (basin && basin->IsFree()) {
            basin->Use(s);
            return;
        }
    s.ChangeState(State::ToiletComplete);
}

void Toilet::HandleNotification(GF::MVC::INotification& notification)
{
    // A body that is no student skips the washing step, but the base still receives the message.
    if (notification.Name() == GF::MVC::MSG::ToiletWashing)
        if (Student* s = notification.Body().asObject<Student>()) Go2Wash(*s);
    FacilityController::HandleNotification(notification);
}
