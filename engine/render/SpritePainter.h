#pragma once

#include "engine/render/DrawSurface.h"
#include "engine/render/PictureStore.h"
#include "engine/render/TextPainter.h"

#include <string_view>

namespace engine {

// A named picture in a box: the shipped picture when there is one, else a flat placeholder
// of its colour with the name written small, so a screen without art still reads.
class SpritePainter {
public:
    SpritePainter(DrawSurface& surface, TextPainter& text, PictureStore& pictures)
        : m_surface(surface), m_text(text), m_pictures(pictures)
    {
    }

    // `name` empty: a plain box of the colour. `tint` goes over the picture; `flat` is the
    // placeholder's colour (the sprite's own colour under the tint).
    void draw(std::string_view name, const PixelRect& box, Rect uv, Color tint, Color flat);
    // The placeholder's name over an area already filled.
    void label(std::string_view name, const PixelRect& box, Color under);

    DrawSurface& surface() { return m_surface; }
    TextPainter& text() { return m_text; }
    PictureStore& pictures() { return m_pictures; }

    static Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

private:
    DrawSurface& m_surface;
    TextPainter& m_text;
    PictureStore& m_pictures;
};

}  // namespace engine
