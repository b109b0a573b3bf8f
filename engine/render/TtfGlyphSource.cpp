/*
 * Turns font outlines into coverage bitmaps that carry no colour, and answers the metrics that
 * layout needs. The constructor starts SDL_ttf and opens one size as a trial; m_ok records the
 * result and gates later queries. Open fonts are cached by size, glyphs by size and character, and
 * both caches grow until destruction. Without a usable font, glyphs are null while metrics fall
 * back to the pixel size, so layout still gets heights.
 */
#include "engine/render/TtfGlyphSource.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

int clampSize(int pixelSize) { return std::clamp(pixelSize, 4, 400); }

}  // namespace

std::filesystem::path TtfGlyphSource::findFont()
{
    // Chinese must draw, so only fonts with CJK coverage are taken.
    static const char* const candidates[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
    };
    for (const char* c : candidates) {
        std::error_code ec;
        // The error_code overload reports a missing or unreadable path as false instead of
        // throwing.
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return {};
}

TtfGlyphSource::TtfGlyphSource(std::filesystem::path fontFile) : m_file(std::move(fontFile))
{
    if (!TTF_WasInit() && TTF_Init() != 0) {
        m_error = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    if (m_file.empty()) {
        m_error = "no CJK font installed (fonts-wqy-microhei or fonts-noto-cjk)";
        return;
    }
    m_ok = font(16) != nullptr;
}

TtfGlyphSource::~TtfGlyphSource()
{
    for (auto& [size, f] : m_fonts)
        if (f) TTF_CloseFont(f);
}

TTF_Font* TtfGlyphSource::font(int pixelSize)
{
    pixelSize = clampSize(pixelSize);
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(m_file.c_str(), pixelSize, 0);
    if (!f) m_error = m_file.string() + ": " + TTF_GetError();
    // A failed open is stored as null too, so that size is not tried again.
    m_fonts[pixelSize] = f;
    return f;
}

const Glyph* TtfGlyphSource::glyph(char32_t character, int pixelSize)
{
    // Clamping comes before the key is built, so sizes 500 and 400 share one entry.
    pixelSize = clampSize(pixelSize);
    // Size sits in the high 32 bits and the character in the low 32, so no two pairs collide.
    const std::uint64_t key = (std::uint64_t(pixelSize) << 32) | std::uint64_t(character);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return &it->second;
    TTF_Font* f = m_ok ? font(pixelSize) : nullptr;
    if (!f) return nullptr;
    Glyph g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, Uint32(character), &minX, &maxX, &minY, &maxY, &advance) == 0) g.advance = advance;
    // A space or a control character has nothing to draw, only its advance.
    if (character > U' ') {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, Uint32(character), SDL_Color{255, 255, 255, 255});
        if (s) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (argb) {
                SDL_LockSurface(argb);
                g.width = argb->w;
                g.height = argb->h;
                g.top = TTF_FontAscent(f);
                g.coverage.resize(std::size_t(g.width) * std::size_t(g.height));
                for (int y = 0; y < g.height; ++y) {
                    // pitch is in bytes and may exceed width * 4, so each row is found from it.
                    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                    // The glyph is rendered in white, so only its alpha matters; in ARGB8888 that
                    // is the top 8 bits.
                    for (int x = 0; x < g.width; ++x) g.coverage[std::size_t(y * g.width + x)] = Uint8(row[x] >> 24);
                }
                SDL_UnlockSurface(argb);
                SDL_FreeSurface(argb);
            }
        }
    }
    // Callers may hold this pointer while more glyphs load, since unordered_map does not move its
    // elements on a rehash.
    return &m_glyphs.emplace(key, std::move(g)).first->second;
}

bool TtfGlyphSource::provides(char32_t character)
{
    TTF_Font* f = m_ok ? font(16) : nullptr;
    return f && TTF_GlyphIsProvided32(f, Uint32(character));
}

int TtfGlyphSource::ascent(int pixelSize)
{
    TTF_Font* f = m_ok ? font(pixelSize) : nullptr;
    return f ? TTF_FontAscent(f) : clampSize(pixelSize);
}

int TtfGlyphSource::lineHeight(int pixelSize)
{
    TTF_Font* f = m_ok ? font(pixelSize) : nullptr;
    return f ? TTF_FontLineSkip(f) : clampSize(pixelSize);
}

}  // namespace engine
