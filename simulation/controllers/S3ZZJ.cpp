/*
 * Fills in the loader-specific parts of MachineGround; in start the machine list is gathered
 * before the base class runs its own start.
 */
#include "simulation/controllers/S3ZZJ.h"

#include "framework/bus/MSG.h"
#include "simulation/MapPoint.h"
#include "stations/grounds/Zhangzaiji_Zhuangzaiji.h"

void S3ZZJ::start()
{
    Instance = this;
    Collect(_Zhuangzaijis);
    MachineGround::start();
}

void S3ZZJ::onDestroy()
{
    // Without this test, destroying an old ground would also unregister its successor.
    if (Instance.get() == this) Instance = nullptr;
    MachineGround::onDestroy();
}

const std::vector<engine::Ref<engine::GameObject>>* S3ZZJ::FacilityPoints(const MapPoint& points) const
{
    return &points.LoaderCarPos;
}

std::vector<std::string> S3ZZJ::CompletionNames() const { return {GF::MVC::MSG::ZZJComplete}; }

std::vector<Station*> S3ZZJ::Stations() const { return AsStations(_Zhuangzaijis); }
