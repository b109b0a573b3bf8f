#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void registerCameraTypes(TypeRegistry& registry) { registry.add<Camera>("Camera"); }

}  // namespace engine
