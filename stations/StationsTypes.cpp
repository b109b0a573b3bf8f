#include "stations/StationsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/Emoji.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/cars/SubjectTwo_OneRoad.h"
#include "stations/cars/SubjectTwo_ThreeRoad.h"
#include "stations/cars/SubjectTwo_TwoRoad.h"

void registerStationsTypes(engine::TypeRegistry& registry)
{
    registry.add<Emoji>("Emoji");
    registry.add<Registration_OfficeTable>("Registration_OfficeTable");
    registry.add<Registration_Chair>("Registration_Chair");
    registry.add<SubjectTwo_Car>("SubjectTwo_Car");
    registry.add<SubjectTwo_OneRoad>("SubjectTwo_OneRoad");
    registry.add<SubjectTwo_TwoRoad>("SubjectTwo_TwoRoad");
    registry.add<SubjectTwo_ThreeRoad>("SubjectTwo_ThreeRoad");
}
