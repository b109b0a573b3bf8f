/*
 * Gives ComputerHall its computers, queue points and teacher. The platform and computers are found
 * among the object's children before the base class starts, and Stations and Teacher read them
 * afterwards.
 */
#include "simulation/controllers/SubjectFour.h"

#include "engine/core/GameObject.h"
#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "stations/theory/SubjectFour_Computer.h"
#include "stations/theory/SubjectFour_Platform.h"

void SubjectFour::start()
{
    Instance = this;
    _platform = gameObject().getComponentInChildren<SubjectFour_Platform>(true);
    _computers.clear();
    for (SubjectFour_Computer* c : gameObject().getComponentsInChildren<SubjectFour_Computer>(true)) _computers.emplace_back(c);
    FacilityController::start();
}

float SubjectFour::QueueYaw(const Student&) const { return 180.f; }

const std::vector<engine::Ref<engine::GameObject>>* SubjectFour::FacilityPoints(const MapPoint& points) const
{
    return &points.SubjectFourPos;
}

std::vector<std::string> SubjectFour::CompletionNames() const { return {GF::MVC::MSG::SubjectFourComplete}; }

std::vector<Station*> SubjectFour::Stations() const
{
    std::vector<Station*> computers;
    for (const auto& c : _computers) computers.push_back(c.get());
    return computers;
}

// The teacher is reached through the platform, so a hall without a platform has none and returns
// null.
GF::Staff* SubjectFour::Teacher() const { return _platform ? _platform->Teacher() : nullptr; }
