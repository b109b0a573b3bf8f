/*
 * Binds each camera behaviour class to the string name under which the type registry knows it.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void registerCameraTypes(TypeRegistry& registry)
{
    registry.add<Camera>("Camera");
    registry.add<TouchCamera>("TouchCamera");
}

}  // namespace engine
