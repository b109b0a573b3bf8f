#pragma once

#include "engine/render/DrawSurface.h"

#include <cstdint>
#include <vector>

namespace engine {

// A drawing surface in memory (0xAARRGGBB, opaque), drawn on one core: the window shows it,
// screenshots and tests read it.
class SoftwareSurface final : public DrawSurface {
public:
    SoftwareSurface(int width, int height);

    void resize(int width, int height);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void clear(Color colour) override;
    void pushClip(const PixelRect& rect) override;
    void popClip() override;
    PixelRect clip() const override { return m_clips.back(); }
    void fillRect(const PixelRect& rect, Color colour) override;
    void fillPolygon(std::span<const Vector2> corners, Color colour) override;
    void drawPicture(const Picture& picture, const PixelRect& target, Rect uv, Color tint) override;
    void drawGlyph(const Glyph& glyph, int penX, int baselineY, Color colour) override;

    // 0xAARRGGBB at a pixel; 0 outside.
    std::uint32_t pixel(int x, int y) const;
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

    static std::uint32_t pack(Color c);

private:
    void blendSpan(int y, int x0, int x1, std::uint32_t rgb, int alpha);

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    std::vector<PixelRect> m_clips;
    std::vector<float> m_crossings;  // scratch of fillPolygon
};

}  // namespace engine
