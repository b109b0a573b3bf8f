/*
 * Ties the driving behaviours' names to their C++ types in the registry that templates use.
 */
#include "minigames/driving/DrivingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "minigames/driving/CarControl.h"
#include "minigames/driving/CheWei.h"
#include "minigames/driving/CollisionCheck.h"
#include "minigames/driving/GameControl.h"
#include "minigames/driving/JianTou.h"
#include "minigames/driving/MoveObj.h"
#include "minigames/driving/RayScript.h"
#include "minigames/driving/ShakeCamera.h"
#include "minigames/driving/SteeringWheel.h"
#include "minigames/driving/SteeringWheelRotateBack.h"
#include "minigames/driving/WheelsControl.h"

// The strings are keys independent of the class names: renaming a class need not change its key,
// while changing a key breaks templates that still use the old one. A new behaviour of the course
// needs its own line here before a template can name it.
void registerDrivingTypes(engine::TypeRegistry& registry)
{
    registry.add<GameControl>("GameControl");
    registry.add<CarControl>("CarControl");
    registry.add<SteeringWheel>("SteeringWheel");
    registry.add<SteeringWheelRotateBack>("SteeringWheelRotateBack");
    registry.add<WheelsControl>("WheelsControl");
    registry.add<ShakeCamera>("ShakeCamera");
    registry.add<CollisionCheck>("CollisionCheck");
    registry.add<MoveObj>("MoveObj");
    registry.add<RayScript>("RayScript");
    registry.add<CheWei>("CheWei");
    registry.add<JianTou>("JianTou");
}
