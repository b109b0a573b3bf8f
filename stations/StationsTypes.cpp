#include "stations/StationsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/CameraControl.h"
#include "stations/Emoji.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"

void registerStationsTypes(engine::TypeRegistry& registry)
{
    registry.add<CameraControl>("CameraControl");
    registry.add<Emoji>("Emoji");
    registry.add<Registration_OfficeTable>("Registration_OfficeTable");
    registry.add<Registration_Chair>("Registration_Chair");
}
