/*
 * Paints a named picture into a box or, when there is none by that name, a flat rectangle with the
 * name lettered on it. draw makes that choice; label also works alone for callers that have filled
 * the area themselves.
 */
#include "engine/render/SpritePainter.h"

#include <algorithm>

namespace engine {

void SpritePainter::draw(std::string_view name, const PixelRect& box, Rect uv, Color tint, Color flat)
{
    if (box.empty()) return;
    if (!name.empty()) {
        if (const Picture* p = m_pictures.find(name)) {
            m_surface.drawPicture(*p, box, uv, tint);
            return;
        }
    }
    m_surface.fillRect(box, flat);
    if (!name.empty()) label(name, box, flat);
}

void SpritePainter::label(std::string_view name, const PixelRect& box, Color under)
{
    if (box.width < 24 || box.height < 10 || under.a <= 0.05f) return;
    // Only the part after the last slash is shown: "ui/icons/coin" reads "coin".
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    const int size = std::clamp(box.height / 3, 8, 12);
    // Ink is chosen against the fill: yellow (0.886) gets black, blue (0.114) white.
    const float luminance = 0.299f * under.r + 0.587f * under.g + 0.114f * under.b;
    const Color ink = luminance > 0.55f ? Color{0.f, 0.f, 0.f, 0.55f * under.a} : Color{1.f, 1.f, 1.f, 0.7f * under.a};
    // A name wider than the box shows its start.
    const int width = m_text.lineWidth(name, size);
    // cx is the middle of the line; for a name too wide it is placed so the text begins 2 pixels
    // inside the box, and the clip cuts off the tail.
    const float cx = width + 4 > box.width ? float(box.x + 2) + float(width) * 0.5f : float(box.x) + float(box.width) * 0.5f;
    m_surface.pushClip(box);
    m_text.drawLine(m_surface, name, {cx, float(box.y) + float(box.height) * 0.5f}, size, ink);
    m_surface.popClip();
}

}  // namespace engine
