/*
 * Ties MachineGround to the excavators, their queue points and their completion message, leaving
 * the dispatching to the base class.
 */
#include "simulation/controllers/S3WJJ.h"

#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "stations/grounds/Wajueji_Wajueji.h"

void S3WJJ::start()
{
    Instance = this;
    Collect(_wajueji);
    MachineGround::start();
}

void S3WJJ::onDestroy()
{
    // Another instance may have registered since; only this object's own entry is cleared.
    if (Instance.get() == this) Instance = nullptr;
    MachineGround::onDestroy();
}

const std::vector<engine::Ref<engine::GameObject>>* S3WJJ::FacilityPoints(const MapPoint& points) const
{
    return &points.GarbPos;
}

std::vector<std::string> S3WJJ::CompletionNames() const { return {GF::MVC::MSG::WJJComplete}; }

std::vector<Station*> S3WJJ::Stations() const { return AsStations(_wajueji); }
