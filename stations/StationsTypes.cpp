#include "stations/StationsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/Emoji.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"
#include "stations/cars/Moto_Moto.h"
#include "stations/cars/SubjectThree_Car.h"
#include "stations/cars/SubjectThree_Pole.h"

void registerStationsTypes(engine::TypeRegistry& registry)
{
    registry.add<Emoji>("Emoji");
    registry.add<Registration_OfficeTable>("Registration_OfficeTable");
    registry.add<Registration_Chair>("Registration_Chair");
    registry.add<SubjectThree_Car>("SubjectThree_Car");
    registry.add<SubjectThree_Pole>("SubjectThree_Pole");
    registry.add<Moto_Moto>("Moto_Moto");
}
