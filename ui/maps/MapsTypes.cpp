/*
 * Makes the map list, its cards and the cloud known to the type registry by their class names.
 */
#include "ui/maps/MapsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "ui/maps/MapGuideChildOne.h"
#include "ui/maps/UICloud.h"
#include "ui/maps/UIMapGuide.h"

void registerMapsTypes(engine::TypeRegistry& registry)
{
    registry.add<UIMapGuide>("UIMapGuide");
    registry.add<MapGuideChildOne>("MapGuideChildOne");
    registry.add<UICloud>("UICloud");
}
