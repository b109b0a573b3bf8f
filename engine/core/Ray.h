#pragma once

#include "engine/core/Math.h"

namespace engine {

// A half-line in world space. The direction need not be unit length; queries normalise it,
// and a zero direction meets nothing.
struct Ray {
    Vector3 origin;
    Vector3 direction;

    Vector3 getPoint(float distance) const { return origin + direction.normalized() * distance; }
};

}  // namespace engine
