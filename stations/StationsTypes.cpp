#include "stations/StationsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "stations/Emoji.h"
#include "stations/Registration_Chair.h"
#include "stations/Registration_OfficeTable.h"
#include "stations/cars/CarEmoji.h"
#include "stations/cars/SubjectTwo_Car.h"
#include "stations/cars/SubjectTwo_OneRoad.h"
#include "stations/cars/SubjectTwo_ThreeRoad.h"
#include "stations/cars/SubjectTwo_TwoRoad.h"
#include "stations/garage/Carage_Chair.h"
#include "stations/garage/Carage_Paint.h"
#include "stations/garage/Carage_Upkeep.h"
#include "stations/garage/Garage_Engine.h"
#include "stations/garage/Garage_Metal.h"
#include "stations/garage/Garage_Wheel.h"

void registerStationsTypes(engine::TypeRegistry& registry)
{
    registry.add<Emoji>("Emoji");
    registry.add<Registration_OfficeTable>("Registration_OfficeTable");
    registry.add<Registration_Chair>("Registration_Chair");
    registry.add<SubjectTwo_Car>("SubjectTwo_Car");
    registry.add<SubjectTwo_OneRoad>("SubjectTwo_OneRoad");
    registry.add<SubjectTwo_TwoRoad>("SubjectTwo_TwoRoad");
    registry.add<SubjectTwo_ThreeRoad>("SubjectTwo_ThreeRoad");
    registry.add<CarEmoji>("CarEmoji");
    registry.add<Carage_Chair>("Carage_Chair");
    registry.add<Carage_Paint>("Carage_Paint");
    registry.add<Carage_Upkeep>("Carage_Upkeep");
    registry.add<Garage_Engine>("Garage_Engine");
    registry.add<Garage_Metal>("Garage_Metal");
    registry.add<Garage_Wheel>("Garage_Wheel");
}
