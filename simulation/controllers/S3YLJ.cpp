/*
 * Supplies the rollers, the points to queue at and the message that ends a turn; MachineGround
 * does the rest.
 */
#include "simulation/controllers/S3YLJ.h"

#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "stations/grounds/Yaluji_Yaluji.h"

void S3YLJ::start()
{
    Instance = this;
    Collect(_yalujis);
    MachineGround::start();
}

void S3YLJ::onDestroy()
{
    // Leaves Instance alone if a newer ground has already taken it over.
    if (Instance.get() == this) Instance = nullptr;
    MachineGround::onDestroy();
}

const std::vector<engine::Ref<engine::GameObject>>* S3YLJ::FacilityPoints(const MapPoint& points) const
{
    return &points.RoadRollerPos;
}

std::vector<std::string> S3YLJ::CompletionNames() const { return {GF::MVC::MSG::YLJComplete}; }

std::vector<Station*> S3YLJ::Stations() const { return AsStations(_yalujis); }
