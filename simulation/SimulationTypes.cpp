#include "simulation/SimulationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/Carage.h"
#include "simulation/controllers/Registration.h"
#include "simulation/controllers/SubjectTwo.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"
#include "simulation/staff/Cocah4Two.h"
#include "simulation/staff/Maintainer.h"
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
    registry.add<SubjectTwo>("SubjectTwo");
    registry.add<Cocah4Two>("Cocah4Two");
    registry.add<Carage>("Carage");
    registry.add<Maintainer>("Maintainer");
}
