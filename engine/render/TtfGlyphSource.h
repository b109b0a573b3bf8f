#pragma once

#include "engine/render/GlyphSource.h"

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Characters from a TrueType font file through SDL_ttf, rendered once per size and kept.
class TtfGlyphSource final : public GlyphSource {
public:
    // The first font found among the CJK fonts the setup script installs; empty if none.
    static std::filesystem::path findFont();

    explicit TtfGlyphSource(std::filesystem::path fontFile);
    ~TtfGlyphSource() override;
    TtfGlyphSource(const TtfGlyphSource&) = delete;
    TtfGlyphSource& operator=(const TtfGlyphSource&) = delete;

    // False when the file could not be opened (the reason in error()).
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

    // Whether the font has a real glyph for it (not the missing-character box).
    bool provides(char32_t character);

    const Glyph* glyph(char32_t character, int pixelSize) override;
    int ascent(int pixelSize) override;
    int lineHeight(int pixelSize) override;

private:
    TTF_Font* font(int pixelSize);

    std::filesystem::path m_file;
    bool m_ok = false;
    std::string m_error;
    std::map<int, TTF_Font*> m_fonts;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
};

}  // namespace engine
