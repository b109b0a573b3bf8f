/*
 * Supplies the theory test's equipment and settings to ComputerHall. The platform and computers
 * are looked up in start, and any earlier list is dropped first, so running it again leaves no
 * duplicates.
 */
#include "simulation/controllers/SubjectOne.h"

#include "engine/core/GameObject.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "simulation/MapPoint.h"
#include "stations/theory/SubjectOne_Computer.h"
#include "stations/theory/SubjectOne_Platform.h"

void SubjectOne::start()
{
    Instance = this;
    _platform = gameObject().getComponentInChildren<SubjectOne_Platform>(true);
    _computers.clear();
    for (SubjectOne_Computer* c : gameObject().getComponentsInChildren<SubjectOne_Computer>(true)) _computers.emplace_back(c);
    FacilityController::start();
}

// The heading depends on the loaded map: -90 degrees when the scene index is 1, otherwise 0.
float SubjectOne::QueueYaw(const Student&) const { return MyClient::SceneIndex == 1 ? -90.f : 0.f; }

const std::vector<engine::Ref<engine::GameObject>>* SubjectOne::FacilityPoints(const MapPoint& points) const
{
    return &points.SubjectOnePos;
}

std::vector<std::string> SubjectOne::CompletionNames() const { return {GF::MVC::MSG::SubjectOneComplete}; }

std::vector<Station*> SubjectOne::Stations() const
{
    std::vector<Station*> computers;
    for (const auto& c : _computers) computers.push_back(c.get());
    return computers;
}

GF::Staff* SubjectOne::Teacher() const { return _platform ? _platform->Teacher() : nullptr; }
