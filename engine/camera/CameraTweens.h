#pragma once

#include "engine/time/Tween.h"

namespace engine {

class Camera;

// Zoom tweens of a camera, on the current engine's manager. Their target is the camera
// behaviour: they die with it, and TweenManager::kill(camera) stops them (the object's
// transform tweens are separate).
class CameraTweens {
public:
    static Tween orthographicSize(Camera& camera, float size, float duration);
    // Degrees of the vertical field of view.
    static Tween fieldOfView(Camera& camera, float degrees, float duration);
};

}  // namespace engine
