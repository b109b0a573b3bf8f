#pragma once

#include <algorithm>

namespace engine {

// A rectangle of whole pixels on a drawing surface: origin at the top-left, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    constexpr bool operator==(const PixelRect&) const = default;

    static constexpr PixelRect intersect(const PixelRect& a, const PixelRect& b)
    {
        const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
        const int r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
        return {l, t, std::max(0, r - l), std::max(0, btm - t)};
    }
};

}  // namespace engine
