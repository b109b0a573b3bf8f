#include "engine/render/SoftwareSurface.h"
#include "engine/render/TextPainter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

// Every character an 8x8 block advancing 10 pixels, lines 12 apart; a space has no ink.
class BlockGlyphs : public GlyphSource {
public:
    BlockGlyphs()
    {
        m_block = {8, 8, 0, 8, 10, std::vector<std::uint8_t>(64, 255)};
        m_space = {0, 0, 0, 0, 10, {}};
    }
    const Glyph* glyph(char32_t c, int) override { return c == U' ' ? &m_space : &m_block; }
    int ascent(int) override { return 8; }
    int lineHeight(int) override { return 12; }

private:
    Glyph m_block, m_space;
};

// The lines drawn, one character cell per mark: '#' inked, '.' not; lines joined by '|'.
std::string lines(const SoftwareSurface& s, int left, int top)
{
    std::string out;
    for (int line = 0; line < 4; ++line) {
        std::string row;
        for (int cell = 0; cell < 8; ++cell)
            row += s.pixel(left + cell * 10 + 4, top + line * 12 + 4) == 0xFFFFFFFFu ? '#' : '.';
        row.erase(row.find_last_not_of('.') + 1);
        out += (line ? "|" : "") + row;
    }
    return out.erase(out.find_last_not_of('|') + 1);
}

TEST(TextPainterTest, BreaksLinesAndWrapsAtSpacesOrBetweenCharacters)
{
    BlockGlyphs glyphs;
    TextPainter painter(glyphs);
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"aa bbb", 55, "##|###"},        // the word moves to the next line
        {"aa bb cc", 55, "##.##|##"},    // a space past the edge stays on its line
        {"aaaaaa", 45, "####|##"},       // no space: between characters
        {"驾驾驾驾驾", 45, "####|#"},     // as Chinese wraps
        {"ab\ncd", 0, "##|##"},          // no width: only line breaks
        {"a\n\nb", 100, "#||#"},         // an empty line keeps its height
    };
    for (const auto& c : cases) {
        SoftwareSurface surface(200, 100);
        surface.clear(Color::black());
        painter.draw(surface, RichText::parse(c.text, false, Color::white(), 14), {10, 10, c.width, 80},
                     TextAnchor::UpperLeft, 1.f);
        EXPECT_EQ(lines(surface, 10, 10), c.expected) << c.text;
    }
}

TEST(TextPainterTest, AlignmentPlacesTheBlockInItsBox)
{
    BlockGlyphs glyphs;
    TextPainter painter(glyphs);
    const struct {
        TextAnchor anchor;
        int firstInkX, firstInkY;  // the box is 100x60 at (10, 10); the text is 20x12
    } cases[] = {{TextAnchor::UpperLeft, 10, 10}, {TextAnchor::MiddleCenter, 50, 34}, {TextAnchor::LowerRight, 90, 58}};
    for (const auto& c : cases) {
        SoftwareSurface surface(200, 100);
        surface.clear(Color::black());
        painter.draw(surface, RichText::parse("ab", false, Color::white(), 14), {10, 10, 100, 60}, c.anchor, 1.f);
        EXPECT_EQ(surface.pixel(c.firstInkX, c.firstInkY), 0xFFFFFFFFu) << int(c.anchor);
        EXPECT_EQ(surface.pixel(c.firstInkX - 1, c.firstInkY), 0xFF000000u) << int(c.anchor);
        EXPECT_EQ(surface.pixel(c.firstInkX, c.firstInkY - 1), 0xFF000000u) << int(c.anchor);
    }
}

}  // namespace
