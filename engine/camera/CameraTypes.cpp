#include "engine/camera/CameraTypes.h"

namespace engine {

void registerCameraTypes(TypeRegistry& /*registry*/) {}

}  // namespace engine
