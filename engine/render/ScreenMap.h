#pragma once

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

#include <cmath>

namespace engine {

// Engine screen pixels (origin bottom-left, y up) to surface pixels (origin top-left, y down).
// The two sizes are the same in the window; the map keeps a picture right when they are not.
struct ScreenMap {
    float kx = 1.f, ky = 1.f;
    float screenHeight = 0.f;

    ScreenMap(Vector2 screen, int surfaceWidth, int surfaceHeight)
        : kx(screen.x > 0.f ? float(surfaceWidth) / screen.x : 1.f),
          ky(screen.y > 0.f ? float(surfaceHeight) / screen.y : 1.f),
          screenHeight(screen.y)
    {
    }

    Vector2 point(float x, float y) const { return {x * kx, (screenHeight - y) * ky}; }
    PixelRect rect(const Rect& r) const
    {
        const int x0 = int(std::lround(r.x * kx)), x1 = int(std::lround(r.xMax() * kx));
        const int y0 = int(std::lround((screenHeight - r.yMax()) * ky));
        const int y1 = int(std::lround((screenHeight - r.y) * ky));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
