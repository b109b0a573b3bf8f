/*
 * Connects the dump trucks to the common ground logic: start collects them, Stations offers them
 * and ZTCComplete reports a finished turn.
 */
#include "simulation/controllers/S3ZTC.h"

#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "stations/grounds/Zhangtuche_ZhangtuChe.h"

void S3ZTC::start()
{
    Instance = this;
    Collect(_ZhangtuChes);
    MachineGround::start();
}

void S3ZTC::onDestroy()
{
    // The check keeps a replacement's registration intact when the old ground goes.
    if (Instance.get() == this) Instance = nullptr;
    MachineGround::onDestroy();
}

const std::vector<engine::Ref<engine::GameObject>>* S3ZTC::FacilityPoints(const MapPoint& points) const
{
    return &points.SlagCarPos;
}

std::vector<std::string> S3ZTC::CompletionNames() const { return {GF::MVC::MSG::ZTCComplete}; }

std::vector<Station*> S3ZTC::Stations() const { return AsStations(_ZhangtuChes); }
