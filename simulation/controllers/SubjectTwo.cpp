/*
 * Runs the course by giving FacilityController its cars, queue points and completion message, and
 * by deciding which road a car may take. The positions of the cars are the only record of road
 * use: each query scans curState of the whole list, so nothing has to be reserved or released.
 * start() fills the car list and the three roads before the base start runs. Later, bus messages
 * retry waiting students or break a car.
 */
#include "simulation/controllers/SubjectTwo.h"

#include "engine/core/GameObject.h"
#include "framework/bus/INotification.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Equipment.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/cars/SubjectTwo_OneRoad.h"
#include "stations/cars/SubjectTwo_ThreeRoad.h"
#include "stations/cars/SubjectTwo_TwoRoad.h"

#include <algorithm>

void SubjectTwo::awake()
{
    FacilityController::awake();
    Instance = this;
}

void SubjectTwo::start()
{
    cars.clear();
    for (SubjectTwo_Car* car : gameObject().getComponentsInChildren<SubjectTwo_Car>(true)) cars.emplace_back(car);
    oneRoad = gameObject().getComponentInChildren<SubjectTwo_OneRoad>(true);
    twoRoad = gameObject().getComponentInChildren<SubjectTwo_TwoRoad>(true);
    threeRoad = gameObject().getComponentInChildren<SubjectTwo_ThreeRoad>(true);
    FacilityController::start();
}

void SubjectTwo::onDestroy()
{
    // Cleared only while it still points here, so that destroying an old course does not wipe a
    // newer one that has taken over Instance.
    if (Instance.get() == this) Instance = nullptr;
    FacilityController::onDestroy();
}

const std::vector<engine::Ref<engine::GameObject>>* SubjectTwo::FacilityPoints(const MapPoint& points) const
{
    return &points.SubjectTwoPos;
}

std::vector<std::string> SubjectTwo::CompletionNames() const { return {GF::MVC::MSG::SubjectTwoComplete}; }

std::vector<Station*> SubjectTwo::Stations() const
{
    std::vector<Station*> out;
    for (const auto& car : cars) out.push_back(car.get());
    return out;
}

bool SubjectTwo::IsEligible(Station& station, const Student&) const
{
    const auto* car = dynamic_cast<const SubjectTwo_Car*>(&station);
    // GetPath needs somewhere to write its choice, but only whether a road exists matters here.
    // Nothing is held for the car by this check.
    RoadType road = RoadType::A;
    return car && GetPath(road) != nullptr && !car->breakInfo.IsBreak;
}

bool SubjectTwo::AnyCarIn(CarState state) const
{
    // Empty references are skipped, so a destroyed car blocks no stage.
    return std::any_of(cars.begin(), cars.end(),
                       [state](const engine::Ref<SubjectTwo_Car>& car) { return car && car->curState == state; });
}

// With cars in stage 2 of A and stage 1 of B, the first pass picks C. If C also has a car in stage
// 3, that pass finds nothing and the second picks A, whose first stage is free. Without a MapPoint
// the result is null too, which leaves every car ineligible.
const MapPoint::Points* SubjectTwo::GetPath(RoadType& road) const
{
    const MapPoint* points = MapPoint::Instance.get();
    if (!points) return nullptr;
    const auto route = [points](RoadType r) -> const MapPoint::Points* {
        switch (r) {
        case RoadType::A: return &points->APathPos;
        case RoadType::B: return &points->BPathPos;
        case RoadType::C: return &points->CPathPos;
        }
        return nullptr;
    };
    constexpr RoadType roads[] = {RoadType::A, RoadType::B, RoadType::C};
    // A clear road first; else one a car may follow another onto, once the one ahead has left
    // its first stage.
    for (RoadType r : roads)
        if (!AnyCarIn(StageOf(r, 1)) && !AnyCarIn(StageOf(r, 2)) && !AnyCarIn(StageOf(r, 3))) {
            road = r;
            return route(r);
        }
    for (RoadType r : roads)
        if (!AnyCarIn(StageOf(r, 1))) {
            road = r;
            return route(r);
        }
    return nullptr;
}

bool SubjectTwo::CanDrive(CarState state) const { return !AnyCarIn(NextStage(state)); }

SubjectTwo_Car* SubjectTwo::GetBreakCar() const
{
    for (const auto& ref : cars)
        if (SubjectTwo_Car* car = ref.get(); car && car->NeedsMechanic()) return car;
    return nullptr;
}

SubjectTwo_Road* SubjectTwo::Road(RoadType road) const
{
    switch (road) {
    case RoadType::A: return oneRoad.get();
    case RoadType::B: return twoRoad.get();
    case RoadType::C: return threeRoad.get();
    }
    return nullptr;
}

// Breaks at most one car: the first in list order whose data shows level 1 or more.
void SubjectTwo::ForceFirstBreak()
{
    for (const auto& ref : cars)
        if (SubjectTwo_Car* car = ref.get(); car && car->data && car->data->Level >= 1) {
            car->ToBreak();
            return;
        }
}

std::vector<std::string> SubjectTwo::ListNotificationInterests()
{
    // The inherited names must stay in the list, as HandleNotification passes whatever it does not
    // handle itself to the base.
    std::vector<std::string> names = FacilityController::ListNotificationInterests();
    names.emplace_back(GF::MVC::MSG::HasRoad);
    names.emplace_back(GF::MVC::MSG::CarBreak);
    return names;
}

void SubjectTwo::HandleNotification(GF::MVC::INotification& notification)
{
    const std::string& name = notification.Name();
    if (name == GF::MVC::MSG::HasRoad) {
        // A freed road can make a car eligible again, so the waiting students get another try.
        DispatchWaiting();
        return;
    }
    if (name == GF::MVC::MSG::CarBreak) {
        ForceFirstBreak();
        return;
    }
    FacilityController::HandleNotification(notification);
}
