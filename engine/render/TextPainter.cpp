/*
 * Lays out sized, coloured characters into lines held in m_lines, then draws them with each line
 * aligned inside the box. Layout finishes before any drawing, because the vertical start depends
 * on the summed height of the lines. The plain path is simpler: one line at one size, measured
 * first and then centred on a point. m_lines and m_plain are overwritten on reuse, so their
 * contents last only until the next call.
 */
#include "engine/render/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TextPainter::draw(DrawSurface& surface, const std::vector<RichText::Character>& text, const PixelRect& box,
                       TextAnchor alignment, float scale)
{
    m_lines.clear();
    m_lines.emplace_back();
    const bool wraps = box.width > 0;
    std::size_t lastSpace = SIZE_MAX;  // index in the current line of the glyph after the last space
    // A line with no glyphs still needs a height, or a blank line between two newlines would
    // collapse to nothing.
    auto finish = [&](Line& line, int baseSize) {
        if (line.height == 0) {
            line.height = m_glyphs.lineHeight(baseSize);
            line.ascent = m_glyphs.ascent(baseSize);
        }
    };
    int lastSize = std::max(1, int(std::lround(14.f * scale)));
    for (const RichText::Character& c : text) {
        const int px = std::max(1, int(std::lround(float(c.size) * scale)));
        lastSize = px;
        if (c.code == U'\n') {
            finish(m_lines.back(), px);
            m_lines.emplace_back();
            lastSpace = SIZE_MAX;
            continue;
        }
        const Glyph* g = m_glyphs.glyph(c.code, px);
        if (!g) continue;
        Line* line = &m_lines.back();
        // A space never forces a break, so it may hang past the edge. An empty line takes its
        // first glyph however wide, so a box narrower than one character still makes progress.
        if (wraps && !line->glyphs.empty() && line->width + g->advance > box.width && c.code != U' ') {
            Line next;
            // With glyphs 10 wide and a box of 45, the d of "ab cd" would reach 50: lastSpace is 3
            // and shift is 30, so c moves to x 0 and d follows at 10.
            if (lastSpace != SIZE_MAX && lastSpace < line->glyphs.size()) {
                // Carry the last word over.
                const int shift = line->glyphs[lastSpace].x;
                for (std::size_t k = lastSpace; k < line->glyphs.size(); ++k) {
                    Placed p = line->glyphs[k];
                    p.x -= shift;
                    next.glyphs.push_back(p);
                }
                next.width = line->width - shift;
                line->glyphs.resize(lastSpace);
                line->width = shift;
            }
            // Metrics of the words that moved go with them.
            next.ascent = line->ascent;
            next.height = line->height;
            // push_back can reallocate m_lines, so line is read and trimmed before it and pointed
            // at the new line after.
            m_lines.push_back(std::move(next));
            line = &m_lines.back();
            lastSpace = SIZE_MAX;
        }
        line->glyphs.push_back({g, c.colour, line->width});
        line->width += g->advance;
        line->ascent = std::max(line->ascent, m_glyphs.ascent(px));
        line->height = std::max(line->height, m_glyphs.lineHeight(px));
        if (c.code == U' ') lastSpace = line->glyphs.size();
    }
    finish(m_lines.back(), lastSize);

    int total = 0;
    for (const Line& l : m_lines) total += l.height;
    const float fx = horizontalFraction(alignment);
    const float fy = verticalFractionFromTop(alignment);
    // The offset goes negative when the lines are taller than the box: 40 of text in 30 at a
    // fraction of 0.5 starts 5 above it.
    int y = box.y + int(std::lround(float(box.height - total) * fy));
    for (const Line& l : m_lines) {
        const int x0 = box.x + int(std::lround(float(box.width - l.width) * fx));
        const int baseline = y + l.ascent;
        for (const Placed& p : l.glyphs) surface.drawGlyph(*p.glyph, x0 + p.x, baseline, p.colour);
        y += l.height;
    }
}

int TextPainter::lineWidth(std::string_view text, int pixelSize)
{
    int w = 0;
    // decode moves i on itself, so the loop has no step of its own.
    for (std::size_t i = 0; i < text.size();)
        if (const Glyph* g = m_glyphs.glyph(RichText::decode(text, i), pixelSize)) w += g->advance;
    return w;
}

void TextPainter::drawLine(DrawSurface& surface, std::string_view text, Vector2 centre, int pixelSize, Color colour)
{
    m_plain = RichText::parse(text, false, colour, pixelSize);
    const int h = m_glyphs.lineHeight(pixelSize);
    const int w = lineWidth(text, pixelSize);
    const PixelRect box{int(std::lround(centre.x)) - w / 2, int(std::lround(centre.y)) - h / 2, 0, h};
    int x = box.x;
    const int baseline = box.y + m_glyphs.ascent(pixelSize);
    for (const RichText::Character& c : m_plain) {
        const Glyph* g = m_glyphs.glyph(c.code, pixelSize);
        if (!g) continue;
        surface.drawGlyph(*g, x, baseline, colour);
        x += g->advance;
    }
}

}  // namespace engine
