/*
 * Walks each root canvas's tree depth first and turns images, raw images and texts into calls on
 * the sprite painter, the text painter or the surface. draw() sets up the map to pixels before
 * anything else, because all later steps convert through it. visit() carries the alpha product and
 * the mask clips down the tree and hands a graphic to the method for its type. Rectangles stay in
 * world units until the final call, where m_map turns them into pixels. m_corners is scratch space
 * shared by turned images and radial fills, which clear it before use.
 */
#include "engine/render/CanvasDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Relies on the corner order: 0 and 1 share a vertical side, 0 and 3 a horizontal one. A half turn
// passes too, while a quarter turn fails unless the sides are under 0.01 long.
bool axisAligned(const std::array<Vector3, 4>& c)
{
    return std::fabs(c[0].x - c[1].x) < 0.01f && std::fabs(c[0].y - c[3].y) < 0.01f;
}

Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Where a ray from `from` at `degrees` leaves the rectangle (from lies inside or on it).
Vector2 toEdge(const Rect& r, Vector2 from, float degrees)
{
    const float dx = std::cos(degrees * mathf::Deg2Rad), dy = std::sin(degrees * mathf::Deg2Rad);
    // The ray leaves through the nearest edge it heads for, so the smallest t wins. Directions
    // within 1e-6 of zero are skipped to keep the division sound. From (50, 25) in a 100 by 50
    // rectangle at 0 degrees only the right edge counts: t = 50, giving (100, 25).
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - from.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.x - from.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - from.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.y - from.y) / dy);
    // Rounding can put a pivot just outside its edge and make t negative; the clamp then returns
    // the pivot itself.
    return {from.x + dx * std::max(0.f, t), from.y + dy * std::max(0.f, t)};
}

}  // namespace

void CanvasDrawer::draw(const Scene& scene)
{
    DrawSurface& s = m_painter.surface();
    m_map = ScreenMap(Canvas::screenSize(), s.width(), s.height());
    for (Canvas* canvas : Canvas::rootCanvases(scene)) {
        // Tweens and scripts moved things since the frame's layout pass.
        canvas->updateLayout();
        visit(canvas->rectTransform(), 1.f);
    }
}

void CanvasDrawer::visit(const RectTransform& rt, float alpha)
{
    const RectTransform::Parts& parts = rt.parts();
    // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25. `alpha` is this call's own
    // copy, so siblings are not affected.
    if (parts.group && parts.group->isActiveAndEnabled()) alpha *= parts.group->alpha();
    if (alpha <= 0.f) return;  // a product: nothing below can show
    const bool masks = parts.mask && parts.mask->isActiveAndEnabled();
    Graphic* g = parts.graphic;
    // A mask that hides its graphic still clips its children below; only its own picture is left
    // out.
    if (g && g->isActiveAndEnabled() && !(masks && !parts.mask->showMaskGraphic())) {
        if (auto* image = dynamic_cast<const Image*>(g))
            drawImage(*image, rt, alpha);
        else if (auto* raw = dynamic_cast<const RawImage*>(g))
            drawRawImage(*raw, rt, alpha);
        else if (auto* text = dynamic_cast<const Text*>(g))
            drawText(*text, rt, alpha);
    }
    if (rt.gameObject().childCount() == 0) return;
    // Pushed after the node's own graphic, so the clip applies to the children alone. No return
    // may come between this and popClip(), or the clip would stay on for the rest of the frame.
    if (masks) m_painter.surface().pushClip(m_map.rect(rt.worldRect()));
    for (const RectTransform::ChildLink& link : rt.childLinks())
        if (link.rt && link.object->activeInHierarchy()) visit(*link.rt, alpha);
    if (masks) m_painter.surface().popClip();
}

void CanvasDrawer::drawImage(const Image& image, const RectTransform& rt, float alpha)
{
    const Color tint = withAlpha(image.color(), alpha);
    if (tint.a <= 0.f) return;
    const Sprite* sprite = image.activeSprite();
    const std::string& name = image.overrideSprite() ? image.overrideSprite()->name : image.sprite().name();
    // The sprite's own colour times the tint. Polygons are filled with it, and the painter
    // receives it beside the plain tint.
    const Color flat = sprite ? SpritePainter::multiply(sprite->color, tint) : tint;
    const std::array<Vector3, 4> corners = rt.worldCorners();
    if (!axisAligned(corners)) {
        // Turned: its outline in the flat colour.
        m_corners.clear();
        for (const Vector3& c : corners) m_corners.push_back(m_map.point(c.x, c.y));
        m_painter.surface().fillPolygon(m_corners, flat);
        return;
    }
    Rect screen = rt.worldRect();
    // Shrinks the longer side and centres the result. A 100x50 sprite wants 2; in a 300x100
    // rectangle the ratio is 3, so the width becomes 200 and x moves right by 50. The height tests
    // keep both divisions away from zero.
    if (image.preserveAspect() && sprite && sprite->size.x > 0.f && sprite->size.y > 0.f && screen.height > 0.f) {
        const float want = sprite->size.x / sprite->size.y;
        if (screen.width / screen.height > want) {
            const float w = screen.height * want;
            screen.x += (screen.width - w) * 0.5f;
            screen.width = w;
        } else {
            const float h = screen.width / want;
            screen.y += (screen.height - h) * 0.5f;
            screen.height = h;
        }
    }
    if (image.type() == Image::Type::Filled && image.fillAmount() < 1.f) {
        drawFilled(image, screen, tint, flat, name);
        return;
    }
    m_painter.draw(name, m_map.rect(screen), {0.f, 0.f, 1.f, 1.f}, tint, flat);
}

void CanvasDrawer::drawFilled(const Image& image, const Rect& screen, Color tint, Color flat, const std::string& name)
{
    const float amount = image.fillAmount();
    if (amount <= 0.f) return;
    const int origin = image.fillOrigin();
    const Image::FillMethod method = image.fillMethod();
    if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
        // Origin 0 fills from the left (bottom), 1 from the right (top).
        Rect part = screen;
        // The texture part is cut by the same share as the rectangle, so the picture is uncovered
        // rather than squeezed. With width 200, amount 0.25 and origin 1, the strip starts 150 in
        // and uv.x is 0.75.
        Rect uv{0.f, 0.f, 1.f, 1.f};
        if (method == Image::FillMethod::Horizontal) {
            part.width = screen.width * amount;
            uv.width = amount;
            if (origin == 1) {
                part.x = screen.xMax() - part.width;
                uv.x = 1.f - amount;
            }
        } else {
            part.height = screen.height * amount;
            uv.height = amount;
            if (origin == 1) {
                part.y = screen.yMax() - part.height;
                uv.y = 1.f - amount;
            }
        }
        m_painter.draw(name, m_map.rect(part), uv, tint, flat);
        return;
    }
    // Radial: a wedge from a pivot, starting at the origin's side and sweeping the fill's
    // share of 90, 180 or 360 degrees (angles counter-clockwise from +x, y up), in the flat
    // colour: a surface has no polygon-shaped picture.
    const int o = ((origin % 4) + 4) % 4;
    const bool cw = image.fillClockwise();
    Vector2 pivot = screen.center();
    float sweep = 360.f, start = 0.f;
    if (method == Image::FillMethod::Radial360) {
        start = -90.f + 90.f * float(o);  // bottom, right, top, left
    } else if (method == Image::FillMethod::Radial180) {
        sweep = 180.f;
        const Vector2 pivots[4] = {{screen.center().x, screen.y},
                                   {screen.x, screen.center().y},
                                   {screen.center().x, screen.yMax()},
                                   {screen.xMax(), screen.center().y}};
        pivot = pivots[o];
        // The pivot is the middle of a side and the sweep covers the half plane inside. At origin
        // 0 (bottom), clockwise runs from 180 down to 0 and counter-clockwise from 0 up to 180.
        start = cw ? 180.f - 90.f * float(o) : -90.f * float(o);
    } else {
        sweep = 90.f;
        const Vector2 pivots[4] = {{screen.x, screen.y}, {screen.x, screen.yMax()}, {screen.xMax(), screen.yMax()},
                                   {screen.xMax(), screen.y}};
        pivot = pivots[o];
        // The pivot is a corner. At origin 1 (top-left), clockwise runs from 0 to -90 and
        // counter-clockwise from -90 to 0, both inside the rectangle.
        start = cw ? 90.f - 90.f * float(o) : -90.f * float(o);
    }
    const float span = sweep * amount * (cw ? -1.f : 1.f);
    m_corners.clear();
    m_corners.push_back(m_map.point(pivot.x, pivot.y));
    // One step for every 3 degrees, and at least two for a thin wedge. A span of 90 gives 30
    // steps, so 31 edge points follow the pivot.
    const int steps = std::max(2, int(std::ceil(std::fabs(span) / 3.f)));
    for (int i = 0; i <= steps; ++i) {
        const Vector2 p = toEdge(screen, pivot, start + span * float(i) / float(steps));
        m_corners.push_back(m_map.point(p.x, p.y));
    }
    m_painter.surface().fillPolygon(m_corners, flat);
}

void CanvasDrawer::drawRawImage(const RawImage& image, const RectTransform& rt, float alpha)
{
    const Color tint = withAlpha(image.color(), alpha);
    if (tint.a <= 0.f) return;
    const Sprite* texture = image.texture().get();
    const Color flat = texture ? SpritePainter::multiply(texture->color, tint) : tint;
    // The name comes from the reference, not from `texture`, so it is passed on even when that
    // pointer is null.
    m_painter.draw(image.texture().name(), m_map.rect(rt.worldRect()), image.uvRect(), tint, flat);
}

void CanvasDrawer::drawText(const Text& text, const RectTransform& rt, float alpha)
{
    if (text.text().empty()) return;
    const Color colour = withAlpha(text.color(), alpha);
    if (colour.a <= 0.f) return;
    const Rect screen = rt.worldRect();
    // Compared with the world height to find the text's scale: 50 high here and 100 in the world
    // doubles ky. A zero height falls back to ky alone.
    const Rect local = rt.rect();
    // Font sizes are canvas units; the rectangle's own scale on the screen turns them into pixels.
    const float scale = local.height > 0.f ? screen.height / local.height * m_map.ky : m_map.ky;
    const std::vector<RichText::Character> chars = RichText::parse(text.text(), text.richText(), colour, text.fontSize());
    m_painter.text().draw(m_painter.surface(), chars, m_map.rect(screen), text.alignment(), scale);
}

}  // namespace engine
