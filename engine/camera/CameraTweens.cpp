/*
 * Builds each zoom tween from a getter and a setter on the camera. The lambdas hold the camera by
 * reference, so they rely on the tween ending with its target, the same camera.
 */
#include "engine/camera/CameraTweens.h"

#include "engine/camera/Camera.h"
#include "engine/time/TweenManager.h"

namespace engine {

Tween CameraTweens::orthographicSize(Camera& camera, float size, float duration)
{
    return TweenManager::current().to<float>(
        &camera, [&camera] { return camera.orthographicSize(); },
        [&camera](float v) { camera.setOrthographicSize(v); }, size, duration);
}

Tween CameraTweens::fieldOfView(Camera& camera, float degrees, float duration)
{
    return TweenManager::current().to<float>(
        &camera, [&camera] { return camera.fieldOfView(); }, [&camera](float v) { camera.setFieldOfView(v); },
        degrees, duration);
}

}  // namespace engine
