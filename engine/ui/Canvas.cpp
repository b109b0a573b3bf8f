/*
 * Fits root canvases to the screen, lays out their trees and finds what lies under a screen point.
 * Enabled canvases sit in one registry, from which rootCanvases() picks and sorts those of a
 * scene. Layout and hit test share one walk, CanvasPass: it first puts the root over the screen,
 * then places each rectangle before going down into its children. A nested canvas gets no walk of
 * its own, since the root above it reaches it as an ordinary rectangle.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Enabled canvases, process-wide; each query keeps those of the scene it asks about.
std::vector<Ref<Canvas>>& registry()
{
    static std::vector<Ref<Canvas>> r;
    return r;
}

// Grows with every enable and is never reset, so no two canvases share an enable order.
unsigned long g_enableCounter = 0;

// A point in the parent's local plane into the child's, through the child's local
// position, rotation (its projection onto the screen plane) and scale. False when the
// child is edge-on or scaled to nothing.
bool intoLocal(const Transform& t, Vector2 p, Vector2& out)
{
    const Vector3 lp = t.localPosition();
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    const float dx = p.x - lp.x, dy = p.y - lp.y;
    // Without rotation the inverse is a plain division by the scale, and a zero scale has no
    // inverse.
    if (q.x == 0.f && q.y == 0.f && q.z == 0.f) {
        if (s.x == 0.f || s.y == 0.f) return false;
        out = {dx / s.x, dy / s.y};
        return true;
    }
    // The x and y part of rotation times scale, as the matrix (a b; c d), inverted below. For a
    // quarter turn about z at scale 1 it is (0 -1; 1 0) with det 1, so an offset of (0, 10) in the
    // parent becomes (10, 0) in the child.
    const float a = (1.f - 2.f * (q.y * q.y + q.z * q.z)) * s.x;
    const float b = 2.f * (q.x * q.y - q.w * q.z) * s.y;
    const float c = 2.f * (q.x * q.y + q.w * q.z) * s.x;
    const float d = (1.f - 2.f * (q.x * q.x + q.z * q.z)) * s.y;
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    out = {(d * dx - b * dy) / det, (a * dy - c * dx) / det};
    return true;
}

// One pass over a canvas tree: every rectangle placed in its parent's, layout groups
// rebuilt where their children changed, and with `hit` set the top-most target sought
// (children last to first, each before its parent, so the first found is on top).
class CanvasPass {
public:
    // A null point makes a layout pass over the whole tree. With a point the walk ends at the
    // first hit and skips subtrees the pointer cannot reach, so it does not stand in for a layout
    // pass.
    CanvasPass(Canvas& canvas, const Vector2* point) : m_canvas(canvas), m_point(point) {}

    UiRaycastResult run()
    {
        RectTransform& rt = m_canvas.rectTransform();
        // Must come before the rectangle is read and the children are placed in it.
        m_canvas.applyScreen();
        const Rect& r = rt.placedRect();
        Vector2 local;
        if (m_point) {
            const float s = m_canvas.scaleFactor();
            const Vector2 centre = Canvas::screenSize() * 0.5f;
            // From pixels to canvas units around the screen centre, where applyScreen() puts the
            // canvas: at scale 2, a point 200 pixels right of the centre becomes (100, 0).
            local = (*m_point - centre) / s;
        }
        visitChildren(rt, r, local);
        // The root is tested last because everything below it is drawn over it.
        if (!m_result && m_point) testSelf(rt, r, local);
        return m_result;
    }

private:
    void visitChildren(const RectTransform& parent, const Rect& parentRect, Vector2 p)
    {
        const GameObject& go = parent.gameObject();
        if (go.childCount() == 0) return;
        const auto& links = parent.childLinks();
        const std::size_t n = links.size();
        for (std::size_t k = 0; k < n && !m_result; ++k) {
            // The hit test takes the last sibling first, as it is drawn on top; layout goes in
            // hierarchy order.
            const RectTransform::ChildLink& link = links[m_point ? n - 1 - k : k];
            // Not an interface object: nothing below it is laid out here.
            if (!link.rt || !link.object->activeInHierarchy()) continue;
            visit(go, *link.rt, parentRect, p);
        }
    }

    void visit(const GameObject& parent, const RectTransform& rt, const Rect& parentRect, Vector2 parentPoint)
    {
        const RectTransform::Parts& parts = rt.parts();
        // The order matters: the rectangle is placed first, then the layout group may rebuild, and
        // only then are the children visited.
        const Rect r = rt.placeIn(parentRect, &parent);
        if (parts.layout && parts.layout->isActiveAndEnabled()) parts.layout->rebuildIfChanged();
        if (!m_point) {
            if (parts.selectable) parts.selectable->refreshState();
            visitChildren(rt, r, {});
            return;
        }
        // Rejects the object together with its subtree, so the search goes on with whatever lies
        // below.
        if (parts.group && parts.group->isActiveAndEnabled() && !parts.group->blocksRaycasts()) return;
        Vector2 p;
        if (!intoLocal(rt.transform(), parentPoint, p)) return;
        // A mask cuts off its whole subtree, even children that reach outside its rectangle.
        if (parts.mask && parts.mask->isActiveAndEnabled() && !r.contains(p)) return;
        visitChildren(rt, r, p);
        if (!m_result) testSelf(rt, r, p);
    }

    void testSelf(const RectTransform& rt, const Rect& r, Vector2 p)
    {
        // The point is already in this object's own space, so rotated and scaled rectangles need
        // no special case here.
        Graphic* g = rt.parts().graphic;
        if (!g || !g->raycastTarget() || !g->isActiveAndEnabled() || !r.contains(p)) return;
        m_result = {&rt.gameObject(), g, &m_canvas};
    }

    Canvas& m_canvas;
    const Vector2* m_point;
    UiRaycastResult m_result;
};

}  // namespace

Vector2 Canvas::screenSize()
{
    // Without a running engine the default screen keeps the scale computable.
    return Engine::hasCurrent() ? Engine::current().events().screenSize() : kDefaultScreen;
}

// Unlike screenSize() this has no fallback: an engine must be current.
void Canvas::setScreenSize(Vector2 pixels) { Engine::current().events().setScreenSize(pixels); }

float Canvas::scaleFactor() const
{
    const Vector2 screen = screenSize();
    // The logarithms below need positive ratios; a screen or reference without area gives scale 1.
    if (screen.x <= 0.f || screen.y <= 0.f || m_referenceResolution.x <= 0.f || m_referenceResolution.y <= 0.f)
        return 1.f;
    // Blending logarithms makes doubling and halving cancel out. With twice the reference width,
    // the same height and match 0.5, w is 1 and h is 0, so the scale is 2 ^ 0.5, about 1.41.
    const float w = std::log2(screen.x / m_referenceResolution.x);
    const float h = std::log2(screen.y / m_referenceResolution.y);
    return std::exp2(mathf::lerp(w, h, mathf::clamp01(m_match)));
}

// With reference 1080x1920 on a 1080x2400 screen, match 1 gives scale 1.25 and a size of 864x1920.
Vector2 Canvas::size() const { return screenSize() / scaleFactor(); }

bool Canvas::isRootCanvas() const { return rectTransform().rootCanvas() == this; }

void Canvas::applyScreen()
{
    RectTransform& rt = rectTransform();
    if (rt.rootCanvas() != this) return;  // nested: an ordinary rectangle of its parent
    const float s = scaleFactor();
    const Vector2 centre = screenSize() * 0.5f;
    Transform& t = transform();
    const Vector3 world{centre.x, centre.y, 0.f};
    // Each value is compared first, so a frame in which nothing changed writes nothing to the
    // transform.
    if (t.position() != world) t.setPosition(world);
    if (!(t.rotation() == Quaternion::identity())) t.setRotation(Quaternion::identity());
    const Transform* p = t.parent();
    const Vector3 ps = p ? p->lossyScale() : Vector3::one();
    // Divides out the parent's scale so that the canvas ends up at s in the world: s 2 under a
    // parent at 4 gives a local 0.5. An axis on which the parent is scaled to zero keeps s
    // undivided.
    auto div = [](float a, float b) { return b != 0.f ? a / b : a; };
    const Vector3 scale{div(s, ps.x), div(s, ps.y), div(s, ps.z)};
    if (t.localScale() != scale) t.setLocalScale(scale);
    rt.placeAsCanvas(size());
}

void Canvas::updateLayout()
{
    if (isRootCanvas()) CanvasPass(*this, nullptr).run();
}

UiRaycastResult Canvas::raycast(Vector2 screen)
{
    if (!isRootCanvas() || !isActiveAndEnabled()) return {};
    return CanvasPass(*this, &screen).run();
}

void Canvas::forceUpdateCanvases()
{
    if (!Engine::hasCurrent()) return;
    for (Canvas* c : rootCanvases(Engine::current().scene())) c->updateLayout();
}

std::vector<Canvas*> Canvas::rootCanvases(const Scene& scene)
{
    std::vector<Canvas*> out;
    rootCanvases(scene, out);
    return out;
}

void Canvas::rootCanvases(const Scene& scene, std::vector<Canvas*>& out)
{
    auto& all = registry();
    // Drops canvases that no longer exist, which lets the loop below use each pointer without a
    // null test.
    std::erase_if(all, [](const Ref<Canvas>& r) { return !r; });
    out.clear();
    for (const Ref<Canvas>& r : all) {
        Canvas* c = r.get();
        if (&c->gameObject().scene() == &scene && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    // Enable orders are unique, so the order is total and a plain sort (no buffer) does.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->m_sortingOrder != b->m_sortingOrder ? a->m_sortingOrder < b->m_sortingOrder
                                                      : a->m_enableOrder < b->m_enableOrder;
    });
}

void Canvas::onEnable()
{
    // A fresh number at each enable puts a canvas that was switched off and on above others of
    // equal sorting order.
    m_enableOrder = ++g_enableCounter;
    auto& all = registry();
    // Registered once at most, or the canvas would be laid out and hit-tested twice.
    if (std::find(all.begin(), all.end(), Ref<Canvas>(*this)) == all.end()) all.emplace_back(*this);
    applyScreen();
}

void Canvas::onDisable()
{
    std::erase_if(registry(), [this](const Ref<Canvas>& r) { return !r || r.get() == this; });
}

void Canvas::fields(FieldVisitor& v)
{
    v.field("referenceResolution", m_referenceResolution);
    v.field("matchWidthOrHeight", m_match);
    v.field("renderMode", m_renderMode);
    v.field("sortingOrder", m_sortingOrder);
}

}  // namespace engine
