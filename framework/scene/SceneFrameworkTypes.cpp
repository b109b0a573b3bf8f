/*
 * Binds five behaviour classes to string names in the registry passed in. A changed string would
 * no longer match a template that uses the old name.
 */
#include "framework/scene/SceneFrameworkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "framework/scene/EventTrigger.h"
#include "framework/scene/MyLocalNotification.h"
#include "framework/scene/OSObj.h"
#include "framework/scene/Rotate.h"
#include "framework/scene/UVMove.h"

void registerSceneFrameworkTypes(engine::TypeRegistry& registry)
{
    registry.add<OSObj>("OSObj");
    registry.add<Rotate>("Rotate");
    registry.add<UVMove>("UVMove");
    registry.add<MyLocalNotification>("MyLocalNotification");
    registry.add<EventTrigger>("EventTrigger");
}
