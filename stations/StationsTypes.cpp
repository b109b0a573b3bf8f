#include "stations/StationsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/Emoji.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"
#include "stations/theory/Lilun_Chair.h"
#include "stations/theory/Lilun_Platform.h"
#include "stations/theory/SubjectFour_Computer.h"
#include "stations/theory/SubjectFour_Platform.h"
#include "stations/theory/SubjectOne_Computer.h"
#include "stations/theory/SubjectOne_Platform.h"

void registerStationsTypes(engine::TypeRegistry& registry)
{
    registry.add<Emoji>("Emoji");
    registry.add<Registration_OfficeTable>("Registration_OfficeTable");
    registry.add<Registration_Chair>("Registration_Chair");
    registry.add<SubjectOne_Computer>("SubjectOne_Computer");
    registry.add<SubjectFour_Computer>("SubjectFour_Computer");
    registry.add<SubjectOne_Platform>("SubjectOne_Platform");
    registry.add<SubjectFour_Platform>("SubjectFour_Platform");
    registry.add<Lilun_Platform>("Lilun_Platform");
    registry.add<Lilun_Chair>("Lilun_Chair");
}
