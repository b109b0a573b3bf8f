/*
 * Draws a scene as flat filled shapes sorted far to near, with no depth buffer. draw gathers
 * renderers, texts and particle systems as Items, project turns a renderer's world corners into a
 * surface outline or turns it away, and after the sort each item goes to the drawing method of its
 * kind. m_map and m_time are set at the start of draw and read by the later steps, while m_corners
 * and m_points are scratch overwritten for each shape. Items hold raw pointers to the components,
 * so these must outlive the call.
 */
#include "engine/render/SceneDrawer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldText.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bits 0, 1 and 2 of the corner index pick the side on axes 0, 1 and 2: corner 5 (binary 101) is
// on the + side of axes 0 and 2 and the - side of axis 1. project finds the faces by this
// numbering, so the order must not change.
void boxCorners(Vector3 centre, const Vector3 (&axes)[3], Vector3 half, std::vector<Vector3>& out)
{
    out.clear();
    for (int i = 0; i < 8; ++i) {
        const float sx = (i & 1) ? 1.f : -1.f, sy = (i & 2) ? 1.f : -1.f, sz = (i & 4) ? 1.f : -1.f;
        out.push_back(centre + axes[0] * (half.x * sx) + axes[1] * (half.y * sy) + axes[2] * (half.z * sz));
    }
}

// Twice the signed area of the triangle o, a, b: its sign tells which way the path turns at a, and
// zero means the three are in line.
float cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Convex hull (monotone chain) of a handful of points, into `hull`.
void convexHull(std::vector<Vector2>& pts, std::vector<Vector2>& hull)
{
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Each pass pushes a point at most once, so twice the count is room enough.
    hull.assign(pts.size() * 2, {});
    std::size_t k = 0;
    // Popping on zero as well as on a wrong turn drops duplicates and points in the middle of a
    // straight edge. A shape seen exactly edge-on thus ends with two points, which project
    // rejects.
    for (const Vector2& p : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.f) --k;
        hull[k++] = p;
    }
    // The way back starts at the last point but one, and `lower` stops it from popping the chain
    // already finished.
    for (std::size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.f) --k;
        hull[k++] = pts[i];
    }
    // The way back ends on the starting point, which is already hull[0], so the repeat is cut off.
    hull.resize(k > 1 ? k - 1 : k);
}

// How much light each face of a box gets, by its own axis and side: the top has the colour
// itself, the front (-z, towards a camera behind the map) a little less, the bottom least.
float faceLight(int axis, bool positive)
{
    // Rows are axes, columns the negative and positive side: [1][1] is the top at 1, [2][0] the
    // front at 0.86.
    static constexpr float light[3][2] = {{0.78f, 0.7f}, {0.55f, 1.f}, {0.86f, 0.66f}};
    return light[axis][positive ? 1 : 0];
}

Color shade(Color c, float light) { return {c.r * light, c.g * light, c.b * light, c.a}; }

PixelRect bounds(const std::vector<Vector2>& pts)
{
    // Needs at least one point.
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vector2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // The size is the difference of the rounded edges, not a rounded width, so shapes that share
    // an edge share its pixel: 10.4 to 20.6 gives x 10 and width 11.
    const int l = int(std::lround(x0)), t = int(std::lround(y0));
    return {l, t, int(std::lround(x1)) - l, int(std::lround(y1)) - t};
}

}  // namespace

// Surface height divided by the world height the camera sees at that depth. An orthographic size
// of 5 on 600 rows gives 60 pixels per unit, and so does a 90 degree field of view at depth 5. The
// floor on depth keeps the divisor above zero close to the eye.
float SceneDrawer::pixelsPerUnit(const Camera& camera, float depth) const
{
    const float half = camera.orthographic()
                           ? camera.orthographicSize()
                           : std::max(1e-4f, depth) * std::tan(camera.fieldOfView() * 0.5f * mathf::Deg2Rad);
    const float h = float(m_painter.surface().height());
    return half > 0.f ? h / (2.f * half) : 0.f;
}

// Fills the item's faces and outline from the corners. False means the item is not to be drawn: a
// corner outside the depth range, an outline without area, or a shape wholly off the surface.
bool SceneDrawer::project(const Camera& camera, const std::vector<Vector3>& corners, Item& item)
{
    m_points.clear();
    for (const Vector3& c : corners) {
        // The near test is written as a negated >= so that a NaN depth fails it too. One corner
        // past the far plane also drops the whole shape.
        const Vector3 s = camera.worldToScreenPoint(c);
        // A corner behind the near plane would fold the outline over: leave the shape out.
        if (!(s.z >= camera.nearClipPlane()) || s.z > camera.farClipPlane()) return false;
        m_points.push_back(m_map.point(s.x, s.y));
    }
    item.faces.clear();
    // Only boxes have eight corners; a sprite's quad has four and gets an outline without faces.
    if (corners.size() == 8) {
        // Corner i has bit k set on the + side of axis k.
        const Transform& eye = camera.transform();
        for (int k = 0; k < 3; ++k) {
            // The edge along axis k serves as the outward normal of the + face. It is not
            // normalised, as only the sign of the dot product is used.
            const Vector3 along = corners[std::size_t(1) << k] - corners[0];
            const int u = (k + 1) % 3, v = (k + 2) % 3;
            for (const bool positive : {false, true}) {
                const std::size_t base = positive ? (std::size_t(1) << k) : 0;
                // Neighbours in this list differ in one bit, so it walks round the rim: the + face
                // of axis 0 is corners 1, 3, 7, 5. Plain numeric order would cross over itself.
                const std::size_t quad[4] = {base, base | (std::size_t(1) << u),
                                             base | (std::size_t(1) << u) | (std::size_t(1) << v),
                                             base | (std::size_t(1) << v)};
                const Vector3 centre = (corners[quad[0]] + corners[quad[2]]) * 0.5f;
                // In perspective the line of sight differs from face to face, so it is taken to
                // the face's centre; in orthographic view it is the same for the whole scene.
                const Vector3 view = camera.orthographic() ? eye.forward() : centre - eye.position();
                const Vector3 normal = positive ? along : -along;
                if (Vector3::dot(normal, view) >= 0.f) continue;
                item.faces.push_back({{m_points[quad[0]], m_points[quad[1]], m_points[quad[2]], m_points[quad[3]]},
                                      faceLight(k, positive)});
            }
        }
    }
    // convexHull sorts m_points in place, so the faces above must have picked their corners by
    // index before this call.
    convexHull(m_points, item.outline);
    if (item.outline.size() < 3) return false;
    const PixelRect b = bounds(item.outline);
    const DrawSurface& s = m_painter.surface();
    return b.right() >= 0 && b.bottom() >= 0 && b.x <= s.width() && b.y <= s.height();
}

void SceneDrawer::draw(const Scene& scene, const Camera* camera)
{
    if (!camera) camera = Camera::main();
    if (!camera) return;
    DrawSurface& surface = m_painter.surface();
    // project maps its points through m_map, so this has to be set before the first shape.
    m_map = ScreenMap(Canvas::screenSize(), surface.width(), surface.height());
    m_time = Engine::hasCurrent() ? Engine::current().time().time() : 0.0;
    m_items.clear();
    // The counter runs on through all three loops, so at equal depth shapes are drawn before texts
    // and texts before particles.
    std::size_t order = 0;

    for (Renderer* r : scene.findObjectsOfType<Renderer>()) {
        if (!r->visible || dynamic_cast<TrailRenderer*>(r)) continue;  // a trail has no body to draw
        const GameObject& go = r->gameObject();
        const Transform& t = go.transform();
        Item item{0.f, order++, Item::Kind::Shape, r, {}, {}};
        Vector3 centre;
        // An enabled collider decides the shape even for a sprite renderer; a disabled one falls
        // through to the next case.
        if (auto* box = go.getComponent<BoxCollider>(); box && box->enabled()) {
            const WorldShape w = box->worldShape();
            const Vector3 axes[3] = {w.axis(0), w.axis(1), w.axis(2)};
            centre = w.centre();
            boxCorners(centre, axes, w.halfExtents(), m_corners);
        } else if (auto* sphere = go.getComponent<SphereCollider>(); sphere && sphere->enabled()) {
            const WorldShape w = sphere->worldShape();
            // A sphere is drawn as the cube around it, aligned to the world axes whatever its
            // object's rotation.
            const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
            centre = w.centre();
            boxCorners(centre, axes, Vector3::one() * w.radius(), m_corners);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
            Vector2 size = sprite->size;
            // A sprite of 64 by 32 pixels becomes 0.64 by 0.32 units; if that gives no size
            // either, it is one unit square.
            if (size.x == 0.f && size.y == 0.f && sprite->sprite) size = sprite->sprite->size / kSpritePixelsPerUnit;
            if (size.x == 0.f && size.y == 0.f) size = {1.f, 1.f};
            const Vector3 scale = t.lossyScale();
            const Vector3 ax = t.right() * (size.x * scale.x * 0.5f), ay = t.up() * (size.y * scale.y * 0.5f);
            centre = t.position();
            m_corners = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
        } else {
            const Vector3 axes[3] = {t.right(), t.up(), t.forward()};
            centre = t.position();
            boxCorners(centre, axes, t.lossyScale() * 0.5f, m_corners);
        }
        if (!project(*camera, m_corners, item)) continue;
        // Sorting goes by the depth of the centre, not of the nearest corner.
        item.depth = camera->worldToScreenPoint(centre).z;
        m_items.push_back(std::move(item));
    }
    for (WorldText* text : scene.findObjectsOfType<WorldText>()) {
        if (text->text().empty()) continue;
        const float depth = camera->worldToScreenPoint(text->transform().position()).z;
        if (depth < camera->nearClipPlane()) continue;
        m_items.push_back({depth, order++, Item::Kind::Text, text, {}, {}});
    }
    for (ParticleSystem* particles : scene.findObjectsOfType<ParticleSystem>()) {
        if (!particles->isPlaying()) continue;
        const float depth = camera->worldToScreenPoint(particles->transform().position()).z;
        if (depth < camera->nearClipPlane()) continue;
        m_items.push_back({depth, order++, Item::Kind::Particles, particles, {}, {}});
    }
    // Far first; equal depths in scene order.
    std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        // std::sort is not stable, so the order field is what keeps equal depths from changing
        // places between frames.
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    for (const Item& item : m_items) {
        switch (item.kind) {
        case Item::Kind::Shape: drawShape(item); break;
        case Item::Kind::Text: drawText(*camera, item); break;
        case Item::Kind::Particles: drawParticles(*camera, item); break;
        }
    }
}

void SceneDrawer::drawShape(const Item& item)
{
    // The void pointer was stored from a Renderer*, so it must be cast back to exactly that type
    // before dynamic_cast asks for a SpriteRenderer.
    const auto* r = static_cast<const Renderer*>(item.source);
    const Color material = r->getColor("_Color");
    auto* sprite = dynamic_cast<const SpriteRenderer*>(r);
    if (!sprite || sprite->sprite.name().empty()) {
        if (item.faces.empty()) {
            m_painter.surface().fillPolygon(item.outline, material);
            return;
        }
        // The outline first, in the darkest face's shade, so no pixel between two faces is lost.
        float darkest = 1.f;
        for (const Face& f : item.faces) darkest = std::min(darkest, f.light);
        m_painter.surface().fillPolygon(item.outline, shade(material, darkest));
        // Faces in the darkest shade are already covered by the outline: with the top (1) and
        // front (0.86) in view, the outline is painted at 0.86 and only the top follows.
        for (const Face& f : item.faces)
            if (f.light != darkest || item.faces.size() == 1) m_painter.surface().fillPolygon(f.corners, shade(material, f.light));
        return;
    }
    const Color tint = SpritePainter::multiply(material, sprite->color);
    const Color flat = sprite->sprite ? SpritePainter::multiply(sprite->sprite->color, tint) : tint;
    const PixelRect box = bounds(item.outline);
    if (const Picture* p = m_painter.pictures().find(sprite->sprite.name())) {
        // A negative width makes u run from 1 down to 0, which mirrors the picture. It fills the
        // upright bounds of the outline, so a rotated sprite's picture is not turned with it.
        const Rect uv = sprite->flipX ? Rect{1.f, 0.f, -1.f, 1.f} : Rect{0.f, 0.f, 1.f, 1.f};
        m_painter.surface().drawPicture(*p, box, uv, tint);
        return;
    }
    m_painter.surface().fillPolygon(item.outline, flat);
    m_painter.label(sprite->sprite.name(), box, flat);
}

void SceneDrawer::drawText(const Camera& camera, const Item& item)
{
    const auto* text = static_cast<const WorldText*>(item.source);
    const Vector3 at = camera.worldToScreenPoint(text->transform().position());
    const float fontSize = float(text->fontSize() > 0 ? text->fontSize() : 13);
    // Font size 20 with character size 1 and scale 1 is 2 units tall, or 120 pixels at 60 pixels
    // per unit. The clamp below keeps far text from vanishing and near text from filling the
    // surface.
    const float worldHeight = fontSize * text->characterSize() / 10.f * std::fabs(text->transform().lossyScale().y);
    const float px = std::clamp(worldHeight * pixelsPerUnit(camera, item.depth), 6.f, 160.f);
    const Vector2 p = m_map.point(at.x, at.y);
    const auto chars = RichText::parse(text->text(), text->richText(), text->color(), 1);
    m_painter.text().draw(m_painter.surface(), chars, {int(std::lround(p.x)), int(std::lround(p.y)), 0, 0}, text->anchor(),
                          px);
}

void SceneDrawer::drawParticles(const Camera& camera, const Item& item)
{
    const auto* particles = static_cast<const ParticleSystem*>(item.source);
    const Vector3 at = camera.worldToScreenPoint(particles->transform().position());
    const Vector2 c = m_map.point(at.x, at.y);
    // The ring is 0.4 units in radius, held to 6..60 pixels: 60 pixels per unit gives radius 24
    // and dots 4 pixels wide.
    const float radius = std::clamp(0.4f * pixelsPerUnit(camera, item.depth), 6.f, 60.f);
    const int dot = std::max(2, int(radius / 5.f));
    // Four seconds at 90 degrees each make a full turn, so the wrap shows no jump. Taking fmod in
    // double before narrowing keeps the motion smooth when the time has grown large.
    const float turn = float(std::fmod(m_time, 4.0)) * 90.f;
    for (int i = 0; i < 6; ++i) {
        const float a = (turn + 60.f * float(i)) * mathf::Deg2Rad;
        const int x = int(std::lround(c.x + std::cos(a) * radius)), y = int(std::lround(c.y + std::sin(a) * radius));
        m_painter.surface().fillRect({x - dot / 2, y - dot / 2, dot, dot}, {1.f, 0.95f, 0.7f, 0.9f});
    }
}

}  // namespace engine
