#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;

// Where a ray met a collider. The pointers are valid for the frame of the query.
struct RaycastHit {
    Vector3 point;
    float distance = 0.f;
    Collider* collider = nullptr;
    GameObject* object = nullptr;
};

}  // namespace engine
