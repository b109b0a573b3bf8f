#include "simulation/SimulationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/DiningHall.h"
#include "simulation/controllers/Medical.h"
#include "simulation/controllers/Registration.h"
#include "simulation/controllers/Shop.h"
#include "simulation/controllers/Toilet.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"
#include "simulation/staff/SaleMan.h"
#include "simulation/student/Student.h"

void registerSimulationTypes(engine::TypeRegistry& registry)
{
    registry.add<GameManager>("GameManager");
    registry.add<GF::Map>("Map");
    registry.add<GF::Building>("Building");
    registry.add<GF::Equipment>("Equipment");
    registry.add<GF::Staff>("Staff");
    registry.add<Student>("Student");
    registry.add<MapPoint>("MapPoint");
    registry.add<Registration>("Registration");
    registry.add<DiningHall>("DiningHall");
    registry.add<Toilet>("Toilet");
    registry.add<Shop>("Shop");
    registry.add<Medical>("Medical");
    registry.add<SaleMan>("SaleMan");
}
