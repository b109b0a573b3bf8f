#pragma once

#include "engine/render/DrawSurface.h"
#include "engine/render/GlyphSource.h"
#include "engine/render/RichText.h"
#include "engine/ui/TextAnchor.h"

#include <string_view>
#include <vector>

namespace engine {

// Lays characters out in a box (line breaks, wrapping at the box's width: after a space when
// the line has one, else between any two characters, as Chinese wraps) and draws them.
class TextPainter {
public:
    explicit TextPainter(GlyphSource& glyphs) : m_glyphs(glyphs) {}

    // Sizes are canvas units times `scale` pixels; a width of 0 or less never wraps.
    void draw(DrawSurface& surface, const std::vector<RichText::Character>& text, const PixelRect& box,
              TextAnchor alignment, float scale);
    // The width in pixels of one plain line.
    int lineWidth(std::string_view text, int pixelSize);
    // One plain line centred on a point (the names on placeholders).
    void drawLine(DrawSurface& surface, std::string_view text, Vector2 centre, int pixelSize, Color colour);

    GlyphSource& glyphs() { return m_glyphs; }

private:
    struct Placed {
        const Glyph* glyph;
        Color colour;
        int x;
    };
    struct Line {
        std::vector<Placed> glyphs;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };

    GlyphSource& m_glyphs;
    std::vector<Line> m_lines;
    std::vector<RichText::Character> m_plain;
};

}  // namespace engine
