/*
 * Rasterises rectangles, polygons, pictures and glyphs into one row-major pixel array. Each
 * drawing call reduces its colour to bytes, cuts its area to the top of the clip stack and blends
 * row by row, through blendSpan for one colour along a span and through over where colour or
 * coverage changes per pixel. Neither helper checks bounds: they rely on the clip stack, whose
 * first entry is the whole surface and which a push can only narrow. Writes force alpha to 0xFF,
 * so the surface stays opaque.
 */
#include "engine/render/SoftwareSurface.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int toByte(float v) { return static_cast<int>(std::lround(mathf::clamp01(v) * 255.f)); }

// Straight-alpha "over" of one colour with coverage 0..255 on an opaque pixel. Red and blue
// share one multiply; alpha 255 maps to 256 so opaque stays exact.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t rgb, int alpha)
{
    if (alpha >= 255) return 0xFF000000u | rgb;
    // Adding the top bit stretches 0..254 towards 256, so the shift by 8 can stand for the
    // division: alpha 128 becomes 129, and white over black gives 255 * 129 >> 8 = 128.
    const std::uint32_t a = std::uint32_t(alpha + (alpha >> 7));
    const std::uint32_t inv = 256u - a;
    // The weights add up to 256, so each channel's sum is at most 255 * 256 and fits in 16 bits;
    // blue cannot carry into red. The mask removes the fraction bits red leaves between them.
    const std::uint32_t rb = (((rgb & 0xFF00FFu) * a + (dst & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((rgb & 0x00FF00u) * a + (dst & 0x00FF00u) * inv) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

}  // namespace

SoftwareSurface::SoftwareSurface(int width, int height) : m_width(0), m_height(0) { resize(width, height); }

// Discards the picture and all pushed clips: the surface comes back black with the full-size clip
// alone. Sizes below 1 become 1, so there is at least one pixel.
void SoftwareSurface::resize(int width, int height)
{
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    m_pixels.assign(std::size_t(m_width) * std::size_t(m_height), 0xFF000000u);
    m_clips.assign(1, PixelRect{0, 0, m_width, m_height});
}

std::uint32_t SoftwareSurface::pack(Color c)
{
    return (std::uint32_t(toByte(c.a)) << 24) | (std::uint32_t(toByte(c.r)) << 16) | (std::uint32_t(toByte(c.g)) << 8) |
           std::uint32_t(toByte(c.b));
}

std::uint32_t SoftwareSurface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

// Ignores the clip and the colour's alpha: the whole surface is overwritten.
void SoftwareSurface::clear(Color colour)
{
    const std::uint32_t p = pack(colour) | 0xFF000000u;
    std::fill(m_pixels.begin(), m_pixels.end(), p);
}

void SoftwareSurface::pushClip(const PixelRect& rect) { m_clips.push_back(PixelRect::intersect(m_clips.back(), rect)); }

void SoftwareSurface::popClip()
{
    // The full-surface clip stays, so an extra pop does no harm and clip() has an entry to return.
    if (m_clips.size() > 1) m_clips.pop_back();
}

// Fills x0 up to but not including x1. The caller must have clipped y, x0 and x1 to the surface.
void SoftwareSurface::blendSpan(int y, int x0, int x1, std::uint32_t rgb, int alpha)
{
    std::uint32_t* row = m_pixels.data() + std::size_t(y) * std::size_t(m_width);
    if (alpha >= 255) {
        std::fill(row + x0, row + x1, 0xFF000000u | rgb);
        return;
    }
    // The source's share is the same for the whole span.
    const std::uint32_t a = std::uint32_t(alpha + (alpha >> 7));
    const std::uint32_t inv = 256u - a;
    const std::uint32_t srcRb = (rgb & 0xFF00FFu) * a, srcG = (rgb & 0x00FF00u) * a;
    for (int x = x0; x < x1; ++x) {
        const std::uint32_t d = row[x];
        row[x] = 0xFF000000u | ((((d & 0xFF00FFu) * inv + srcRb) >> 8) & 0xFF00FFu) |
                 ((((d & 0x00FF00u) * inv + srcG) >> 8) & 0x00FF00u);
    }
}

void SoftwareSurface::fillRect(const PixelRect& rect, Color colour)
{
    const int alpha = toByte(colour.a);
    if (alpha == 0) return;
    const PixelRect r = PixelRect::intersect(rect, clip());
    if (r.empty()) return;
    const std::uint32_t rgb = pack(colour) & 0xFFFFFFu;
    for (int y = r.y; y < r.bottom(); ++y) blendSpan(y, r.x, r.right(), rgb, alpha);
}

// Scanline fill by the even-odd rule, so the corners may run either way round and the shape need
// not be convex.
void SoftwareSurface::fillPolygon(std::span<const Vector2> corners, Color colour)
{
    const int alpha = toByte(colour.a);
    if (alpha == 0 || corners.size() < 3) return;
    float top = corners[0].y, bottom = corners[0].y;
    for (const Vector2& c : corners) {
        // One NaN or infinite corner drops the whole polygon, as the conversions to int below
        // would be undefined for it.
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return;
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    const PixelRect cl = clip();
    const int y0 = std::max(cl.y, int(std::floor(top)));
    const int y1 = std::min(cl.bottom(), int(std::ceil(bottom)));
    const std::uint32_t rgb = pack(colour) & 0xFFFFFFu;
    const std::size_t n = corners.size();
    for (int y = y0; y < y1; ++y) {
        // Pixel centres: a pixel is in when its centre is.
        const float sy = float(y) + 0.5f;
        m_crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Vector2 a = corners[i], b = corners[(i + 1) % n];
            // An edge counts only if its ends lie on different sides of the row, with "on the
            // line" belonging to one side. A corner on the row is thus not counted double,
            // crossings come in pairs, and level edges never reach the division.
            if ((a.y <= sy) == (b.y <= sy)) continue;
            m_crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(m_crossings.begin(), m_crossings.end());
        for (std::size_t i = 0; i + 1 < m_crossings.size(); i += 2) {
            // Both ends round the same way, so polygons sharing an edge neither overlap nor leave
            // a gap: crossings at 2.5 and 5.2 fill pixels 2, 3 and 4.
            const int x0 = std::max(cl.x, int(std::ceil(m_crossings[i] - 0.5f)));
            const int x1 = std::min(cl.right(), int(std::ceil(m_crossings[i + 1] - 0.5f)));
            if (x0 < x1) blendSpan(y, x0, x1, rgb, alpha);
        }
    }
}

// Takes the nearest source pixel, without smoothing. Positions are measured from the full target,
// not from its clipped part, so clipping hides pixels without shifting the picture.
void SoftwareSurface::drawPicture(const Picture& picture, const PixelRect& target, Rect uv, Color tint)
{
    if (picture.width <= 0 || picture.height <= 0 || target.empty()) return;
    const PixelRect r = PixelRect::intersect(target, clip());
    if (r.empty()) return;
    const int tr = toByte(tint.r), tg = toByte(tint.g), tb = toByte(tint.b), ta = toByte(tint.a);
    if (ta == 0) return;
    for (int y = r.y; y < r.bottom(); ++y) {
        // v runs up on the canvas, rows run down in the picture.
        const float v = uv.y + uv.height * (1.f - (float(y - target.y) + 0.5f) / float(target.height));
        const float fy = (1.f - v) * float(picture.height);
        // The remainder makes a uv outside 0..1 repeat the picture. In C++ it keeps the sign, so
        // with height 8 row -1 stays -1 and is lifted to 7.
        int py = int(std::floor(fy)) % picture.height;
        if (py < 0) py += picture.height;
        std::uint32_t* row = m_pixels.data() + std::size_t(y) * std::size_t(m_width);
        const std::uint32_t* src = picture.pixels.data() + std::size_t(py) * std::size_t(picture.width);
        for (int x = r.x; x < r.right(); ++x) {
            // Sampled at the pixel's centre: with uv.x 1 and width -1 over 4 columns, u runs
            // 0.875, 0.625, 0.375, 0.125.
            const float u = uv.x + uv.width * (float(x - target.x) + 0.5f) / float(target.width);
            int px = int(std::floor(u * float(picture.width))) % picture.width;
            if (px < 0) px += picture.width;
            const std::uint32_t s = src[px];
            const int a = int(s >> 24) * ta / 255;
            if (a == 0) continue;
            const std::uint32_t rgb = (std::uint32_t(int((s >> 16) & 0xFF) * tr / 255) << 16) |
                                      (std::uint32_t(int((s >> 8) & 0xFF) * tg / 255) << 8) |
                                      std::uint32_t(int(s & 0xFF) * tb / 255);
            row[x] = over(row[x], rgb, a);
        }
    }
}

// The pen stands on the baseline: `top` counts up from it to the glyph's first row, `left` goes
// right from penX.
void SoftwareSurface::drawGlyph(const Glyph& glyph, int penX, int baselineY, Color colour)
{
    const int alpha = toByte(colour.a);
    if (alpha == 0 || glyph.width <= 0 || glyph.height <= 0) return;
    const PixelRect target{penX + glyph.left, baselineY - glyph.top, glyph.width, glyph.height};
    const PixelRect r = PixelRect::intersect(target, clip());
    if (r.empty()) return;
    const std::uint32_t rgb = pack(colour) & 0xFFFFFFu;
    for (int y = r.y; y < r.bottom(); ++y) {
        std::uint32_t* row = m_pixels.data() + std::size_t(y) * std::size_t(m_width);
        // Rows and columns are counted from the unclipped target, so a glyph cut on its left or
        // top still reads the matching coverage.
        const std::uint8_t* cov = glyph.coverage.data() + std::size_t(y - target.y) * std::size_t(glyph.width);
        for (int x = r.x; x < r.right(); ++x) {
            // Coverage and the colour's alpha multiply: 200 at alpha 128 gives 100.
            const int a = cov[x - target.x] * alpha / 255;
            if (a) row[x] = over(row[x], rgb, a);
        }
    }
}

}  // namespace engine
