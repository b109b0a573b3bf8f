#pragma once

#include "engine/core/Math.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenTypes.h"

#include <vector>

namespace engine {

class GameObject;

// Tweens of an object's transform, on the current engine's manager. Their target is the
// object: they die with it, and TweenManager::kill(object) stops them.
class TransformTweens {
public:
    static Tween moveTo(GameObject& object, Vector3 worldPosition, float duration);
    static Tween localMoveTo(GameObject& object, Vector3 localPosition, float duration);
    static Tween moveBy(GameObject& object, Vector3 worldChange, float duration);
    static Tween localMoveBy(GameObject& object, Vector3 localChange, float duration);
    // One axis of the local position; the other two stay free for other tweens.
    static Tween localMoveAxis(GameObject& object, Axis axis, float value, float duration);

    // Euler angles in degrees, each axis the short way round.
    static Tween rotateTo(GameObject& object, Vector3 worldEuler, float duration);
    static Tween localRotateTo(GameObject& object, Vector3 localEuler, float duration);
    // Along the shortest arc (names differ from the Euler forms so braces stay unambiguous).
    static Tween rotateToQuaternion(GameObject& object, Quaternion worldRotation, float duration);
    static Tween localRotateToQuaternion(GameObject& object, Quaternion localRotation, float duration);
    // Turns by `eulerChange` degrees about the object's own axes, the whole way (360 is a
    // full turn); with incremental loops each pass adds another turn.
    static Tween localRotateBy(GameObject& object, Vector3 eulerChange, float duration);

    static Tween scaleTo(GameObject& object, Vector3 localScale, float duration);
    static Tween scaleTo(GameObject& object, float uniformScale, float duration);
    static Tween scaleAxis(GameObject& object, Axis axis, float value, float duration);

    // Moves the world position through the way-points (the first is where it starts, so
    // pass the current position first to set off from there). setSpeedBased() makes the
    // duration a speed: duration = path length / speed. faceAlong turns the object to look
    // along the path.
    static Tween path(GameObject& object, const std::vector<Vector3>& wayPoints, float duration,
                      PathType type = PathType::Linear, bool faceAlong = false);
};

}  // namespace engine
