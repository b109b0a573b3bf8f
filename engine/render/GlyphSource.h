#pragma once

#include "engine/render/Glyph.h"

namespace engine {

// Where the painters get their characters from; sizes are in pixels.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // Null when the character cannot be drawn at all (no font).
    virtual const Glyph* glyph(char32_t character, int pixelSize) = 0;
    virtual int ascent(int pixelSize) = 0;
    virtual int lineHeight(int pixelSize) = 0;
};

}  // namespace engine
