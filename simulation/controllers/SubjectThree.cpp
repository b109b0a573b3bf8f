/*
 * Supplies the road test's side of the dispatching done in FacilityController. start() gathers the
 * cars under this object before the base start runs, and the overrides then hand over those cars,
 * the queue points and the completion message, with IsEligible as the filter on each car.
 */
#include "simulation/controllers/SubjectThree.h"

#include "engine/core/GameObject.h"
#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "stations/cars/SubjectThree_Car.h"

void SubjectThree::start()
{
    Instance = this;
    cars.clear();
    for (SubjectThree_Car* car : gameObject().getComponentsInChildren<SubjectThree_Car>(true)) cars.emplace_back(car);
    FacilityController::start();
}

const std::vector<engine::Ref<engine::GameObject>>* SubjectThree::FacilityPoints(const MapPoint& points) const
{
    return &points.SubjectThreePos;
}

std::vector<std::string> SubjectThree::CompletionNames() const { return {GF::MVC::MSG::SubjectThreeComplete}; }

std::vector<Station*> SubjectThree::Stations() const
{
    std::vector<Station*> out;
    for (const auto& car : cars) out.push_back(car.get());
    return out;
}

// A car drives only whole and with its coach.
bool SubjectThree::IsEligible(Station& station, const Student&) const
{
    // A station of another type casts to null and so counts as not eligible.
    const auto* car = dynamic_cast<const SubjectThree_Car*>(&station);
    return car && !car->breakInfo.IsBreak && car->OwnStaff() != nullptr;
}

SubjectThree_Car* SubjectThree::GetBreakCar() const
{
    for (const auto& ref : cars)
        if (SubjectThree_Car* car = ref.get(); car && car->NeedsMechanic()) return car;
    return nullptr;
}
