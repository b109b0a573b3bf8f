#pragma once

#include "engine/core/Math.h"
#include "engine/render/Glyph.h"
#include "engine/render/Picture.h"
#include "engine/render/PixelRect.h"

#include <span>

namespace engine {

// What the painters draw on: pixels with the origin at the top-left, y down. Everything is
// blended over what is there and kept inside the current clip.
class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void clear(Color colour) = 0;
    // Clips are nested: each one is cut to the one around it.
    virtual void pushClip(const PixelRect& rect) = 0;
    virtual void popClip() = 0;
    virtual PixelRect clip() const = 0;

    virtual void fillRect(const PixelRect& rect, Color colour) = 0;
    // Any simple polygon (even-odd rule), corners in pixels.
    virtual void fillPolygon(std::span<const Vector2> corners, Color colour) = 0;
    // The part `uv` of the picture (texture coordinates, v up as on the canvas) stretched over
    // `target`, tinted.
    virtual void drawPicture(const Picture& picture, const PixelRect& target, Rect uv, Color tint) = 0;
    virtual void drawGlyph(const Glyph& glyph, int penX, int baselineY, Color colour) = 0;
};

}  // namespace engine
