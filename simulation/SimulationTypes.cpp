/*
 * Enters the simulation's behaviour classes in the engine's type registry, each under a string
 * name, so that templates can refer to them by that name. A new behaviour needs both its header
 * above and a line in the function below.
 */
#include "simulation/SimulationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "simulation/GameManager.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/Carage.h"
#include "simulation/controllers/DiningHall.h"
#include "simulation/controllers/Lilun.h"
#include "simulation/controllers/Medical.h"
#include "simulation/controllers/Moto.h"
#include "simulation/controllers/Registration.h"
#include "simulation/controllers/S3SC.h"
#include "simulation/controllers/S3WJJ.h"
#include "simulation/controllers/S3YLJ.h"
#include "simulation/controllers/S3ZTC.h"
#include "simulation/controllers/S3ZZJ.h"
#include "simulation/controllers/Shop.h"
#include "simulation/controllers/SubjectFour.h"
#include "simulation/controllers/SubjectOne.h"
#include "simulation/controllers/SubjectThree.h"
#include "simulation/controllers/SubjectTwo.h"
#include "simulation/controllers/Toilet.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"
#include "simulation/staff/Coach4One.h"
#include "simulation/staff/Cocah4Four.h"
#include "simulation/staff/Cocah4Three.h"
#include "simulation/staff/Cocah4Two.h"
#include "simulation/staff/Maintainer.h"
#include "simulation/staff/Receptionist.h"
#include "simulation/staff/S3Staff.h"
#include "simulation/staff/SaleMan.h"
#include "simulation/staff/Staff_Moto.h"
#include "simulation/student/Student.h"

// Pairs each class with its own name as the key. The keys are plain strings that the compiler does
// not check against the class, so renaming a class leaves its key as it was, and templates that
// use the key keep their meaning.
void registerSimulationTypes(engine::TypeRegistry& registry)
{
    registry.add<GameManager>("GameManager");
    // Classes from the GF namespace are entered without the prefix, so their keys share one set of
    // names with the global classes and must not clash with them.
    registry.add<GF::Map>("Map");
    registry.add<GF::Building>("Building");
    registry.add<GF::Equipment>("Equipment");
    registry.add<GF::Staff>("Staff");
    registry.add<Student>("Student");
    registry.add<MapPoint>("MapPoint");
    registry.add<Registration>("Registration");
    registry.add<SubjectOne>("SubjectOne");
    registry.add<SubjectFour>("SubjectFour");
    registry.add<Lilun>("Lilun");
    registry.add<Coach4One>("Coach4One");
    // The key repeats the class name letter for letter, here and in the similar entries below.
    // Whatever looks this type up must use the same spelling, so the key cannot be changed on its
    // own.
    registry.add<Cocah4Four>("Cocah4Four");
    registry.add<Receptionist>("Receptionist");
    registry.add<S3YLJ>("S3YLJ");
    registry.add<S3WJJ>("S3WJJ");
    registry.add<S3ZTC>("S3ZTC");
    registry.add<S3ZZJ>("S3ZZJ");
    registry.add<S3SC>("S3SC");
    registry.add<S3Staff>("S3Staff");
    registry.add<SubjectThree>("SubjectThree");
    registry.add<Moto>("Moto");
    registry.add<Cocah4Three>("Cocah4Three");
    registry.add<Staff_Moto>("Staff_Moto");
    registry.add<SubjectTwo>("SubjectTwo");
    registry.add<Cocah4Two>("Cocah4Two");
    registry.add<Carage>("Carage");
    registry.add<Maintainer>("Maintainer");
    registry.add<DiningHall>("DiningHall");
    registry.add<Toilet>("Toilet");
    registry.add<Shop>("Shop");
    registry.add<Medical>("Medical");
    registry.add<SaleMan>("SaleMan");
}
