/*
 * Turns anchors, pivot, anchored position and size delta into a local rectangle and a transform
 * position. Reads go through refresh(), which updates the ancestors first, takes in moves made
 * directly on the transform, then places. The property setters refresh, change their value and
 * call replace(). The last written position and parent are remembered, so outside moves can be
 * told from the class's own. Lookups of rect transforms, parts and child links are cached and
 * checked against generations, component counts or epochs.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {
namespace {

// Object slot -> its rect transform. Slots are process-wide, so one table serves every
// scene; the generation tells a reused slot from the object that filled it before.
struct Entry {
    std::uint32_t generation = 0;
    std::size_t components = 0;  // for a cached "none": looked up again once behaviours change
    RectTransform* rt = nullptr;
};

std::vector<Entry>& table()
{
    static std::vector<Entry> t;
    return t;
}

}  // namespace

RectTransform* RectTransform::of(const GameObject& object)
{
    auto& t = table();
    const std::uint32_t slot = object.slot();
    if (slot < t.size()) {
        const Entry& e = t[slot];
        // A found transform stays valid until its destructor clears the entry. A cached "none"
        // holds while the component count is the same: recorded with 1 component, it is looked up
        // again at 2.
        if (e.generation == object.generation() && (e.rt || e.components == object.componentCount())) return e.rt;
    } else {
        t.resize(slot + 1);
    }
    RectTransform* rt = object.getComponent<RectTransform>();
    t[slot] = {object.generation(), object.componentCount(), rt};
    // Remembered so that the destructor can find this entry.
    if (rt) rt->m_tableSlot = slot;
    return rt;
}

RectTransform& RectTransform::require(GameObject& object)
{
    if (RectTransform* rt = of(object)) return *rt;
    return object.addComponent<RectTransform>();
}

// Moving the epoch makes every cached list of child links stale, since this object may be a child
// in one of them.
RectTransform::RectTransform() { ++s_linksEpoch; }

RectTransform::~RectTransform()
{
    ++s_linksEpoch;
    auto& t = table();
    // The slot may by now belong to another object's transform, whose entry must stay.
    if (m_tableSlot < t.size() && t[m_tableSlot].rt == this) {
        t[m_tableSlot].rt = nullptr;
        // No object has this many components, so the cached "none" cannot match and the next
        // lookup searches again.
        t[m_tableSlot].components = SIZE_MAX;
    }
}

void RectTransform::awake() { refresh(); }

const RectTransform::Parts& RectTransform::parts() const
{
    // Every part is an interface behaviour, and making or destroying one moves the epoch, so
    // a cached pointer never outlives its behaviour and a new part is always seen.
    if (s_partsEpoch == m_partsSeen) return m_parts;
    const GameObject& go = gameObject();
    const std::size_t n = go.componentCount();
    m_parts = {};
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = go.component(i);
        // The first component of each kind wins. A null component casts to null, so it needs no
        // check.
        if (!m_parts.graphic) m_parts.graphic = dynamic_cast<Graphic*>(b);
        if (!m_parts.group) m_parts.group = dynamic_cast<CanvasGroup*>(b);
        if (!m_parts.mask) m_parts.mask = dynamic_cast<Mask*>(b);
        if (!m_parts.layout) m_parts.layout = dynamic_cast<LayoutGroup*>(b);
        if (!m_parts.canvas) m_parts.canvas = dynamic_cast<Canvas*>(b);
        if (!m_parts.selectable) m_parts.selectable = dynamic_cast<Selectable*>(b);
    }
    m_partsSeen = s_partsEpoch;
    return m_parts;
}

const std::vector<RectTransform::ChildLink>& RectTransform::childLinks() const
{
    // A rect transform made or destroyed anywhere moves the epoch; otherwise the same child
    // objects (same addresses, none destroyed in between) still carry the same ones.
    const GameObject& go = gameObject();
    const std::size_t n = go.childCount();
    bool same = m_linksSeen == s_linksEpoch && m_childLinks.size() == n;
    // Comparing position by position also catches children that were reordered or swapped at an
    // equal count.
    for (std::size_t i = 0; same && i < n; ++i) same = go.child(i) == m_childLinks[i].object;
    if (same) return m_childLinks;
    m_childLinks.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const GameObject* c = go.child(i);
        // A child without a rect transform keeps a null link, so links and children share their
        // indices.
        m_childLinks[i] = {c, c ? of(*c) : nullptr};
    }
    m_linksSeen = s_linksEpoch;
    return m_childLinks;
}

// A canvas whose parent has a rect transform is not a root; it is placed like any other rectangle.
Canvas* RectTransform::rootCanvas() const
{
    Canvas* c = parts().canvas;
    if (!c) return nullptr;
    const GameObject* parent = gameObject().parent();
    return parent && of(*parent) ? nullptr : c;
}

// The point, in the parent's space, from which the anchored position is measured: the pivot's
// place between the two anchors. With a parent from -100 to 100, anchors 0 and 1 and pivot 0.5, it
// is 0.
Vector2 RectTransform::anchorReference(const Rect& pr) const
{
    const Vector2 lo{pr.x + m_anchorMin.x * pr.width, pr.y + m_anchorMin.y * pr.height};
    const Vector2 hi{pr.x + m_anchorMax.x * pr.width, pr.y + m_anchorMax.y * pr.height};
    return lo + Vector2::scale(hi - lo, m_pivot);
}

// Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180; joined anchors give the
// size delta itself.
Vector2 RectTransform::sizeIn(const Rect& pr) const
{
    return Vector2{(m_anchorMax.x - m_anchorMin.x) * pr.width, (m_anchorMax.y - m_anchorMin.y) * pr.height} +
           m_sizeDelta;
}

// Must run before place(), which overwrites both the transform and the remembered position. If 10
// was written and a tween has since set x to 25, the anchored position gains 15.
void RectTransform::absorbTransformMove(const Rect& parentRect, const GameObject* parent) const
{
    if (!m_placed) return;  // the first placement comes from the anchored position alone
    const Vector3 lp = transform().localPosition();
    if (parent != m_placedUnder) {
        // Re-parented: the transform says where it is now; read that against the new anchors.
        m_anchoredPosition = Vector2{lp.x, lp.y} - anchorReference(parentRect);
    } else if (lp.x != m_written.x || lp.y != m_written.y) {
        m_anchoredPosition += Vector2{lp.x - m_written.x, lp.y - m_written.y};
    }
}

const Rect& RectTransform::place(const Rect& parentRect, const GameObject* parent) const
{
    const Vector2 size = sizeIn(parentRect);
    // The pivot is the origin of the local rectangle: width 100 and pivot 0.25 span -25 to 75.
    m_rect = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    const Vector2 pos = anchorReference(parentRect) + m_anchoredPosition;
    Transform& t = transform();
    const Vector3 lp = t.localPosition();
    // Depth is passed through unchanged, as anchoring works in x and y alone.
    if (pos.x != lp.x || pos.y != lp.y) t.setLocalPosition({pos.x, pos.y, lp.z});
    m_written = pos;
    m_parentRect = parentRect;
    m_placedUnder = parent;
    m_placed = true;
    return m_rect;
}

const Rect& RectTransform::placeIn(const Rect& parentRect, const GameObject* parent) const
{
    absorbTransformMove(parentRect, parent);
    return place(parentRect, parent);
}

// Centres the rectangle on the origin whatever the pivot, and leaves the transform where it is.
// That position is recorded as written, so it does not count as a move later.
void RectTransform::placeAsCanvas(Vector2 canvasSize) const
{
    m_rect = {-canvasSize.x * 0.5f, -canvasSize.y * 0.5f, canvasSize.x, canvasSize.y};
    const Vector3 lp = transform().localPosition();
    m_written = {lp.x, lp.y};
    m_parentRect = {};
    m_placedUnder = gameObject().parent();
    m_placed = true;
}

Rect RectTransform::refresh() const
{
    // A root canvas takes its rectangle from the screen and ends the climb through the parents.
    if (Canvas* c = rootCanvas()) {
        c->applyScreen();
        return m_rect;
    }
    const GameObject* parent = gameObject().parent();
    const RectTransform* prt = parent ? of(*parent) : nullptr;
    // Under a plain object there is no rectangle to anchor to: anchors meet at its origin.
    const Rect parentRect = prt ? prt->refresh() : Rect{};
    return placeIn(parentRect, parent);
}

void RectTransform::placeFromTopLeft(const Rect& parentRect, Vector2 fromTopLeft, Vector2 size)
{
    m_anchorMin = m_anchorMax = {0.f, 1.f};
    m_sizeDelta = size;
    // Y is negated because the input runs down and the canvas up. Size 100 by 40, pivot 0.5 and
    // offset (10, 20) give (60, -40).
    m_anchoredPosition = {fromTopLeft.x + m_pivot.x * size.x, -(fromTopLeft.y + (1.f - m_pivot.y) * size.y)};
    // Calls place() and not placeIn(), since absorbing an earlier transform move would shift the
    // position just set.
    place(parentRect, gameObject().parent());
}

Vector2 RectTransform::anchoredPosition() const
{
    refresh();
    return m_anchoredPosition;
}

void RectTransform::setAnchoredPosition(Vector2 v)
{
    // Takes in any pending transform move first, so that the new value overrides it.
    refresh();
    m_anchoredPosition = v;
    replace();
}

void RectTransform::setAnchorMin(Vector2 v)
{
    refresh();
    m_anchorMin = v;
    replace();
}

void RectTransform::setAnchorMax(Vector2 v)
{
    refresh();
    m_anchorMax = v;
    replace();
}

void RectTransform::setPivot(Vector2 v)
{
    refresh();
    m_pivot = v;
    replace();
}

void RectTransform::setSizeDelta(Vector2 v)
{
    refresh();
    m_sizeDelta = v;
    replace();
}

// Offset of the lower left corner from the lower left anchor. Anchored position 60, size delta 100
// and pivot 0.5 give 10, and offsetMax() gives 110.
Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition() - Vector2::scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Vector2::scale(m_sizeDelta, Vector2{1.f, 1.f} - m_pivot);
}

void RectTransform::setOffsetMin(Vector2 v)
{
    const Vector2 offset = v - offsetMin();
    m_sizeDelta -= offset;
    // Shifting by the rest of the pivot keeps the opposite corner still: moving the minimum from
    // 10 to 30 makes the size delta 80 and the position 70, so the maximum stays 110.
    m_anchoredPosition += Vector2::scale(offset, Vector2{1.f, 1.f} - m_pivot);
    replace();
}

void RectTransform::setOffsetMax(Vector2 v)
{
    const Vector2 offset = v - offsetMax();
    m_sizeDelta += offset;
    // The mirror case: the position moves by the pivot's share, which holds the minimum corner.
    m_anchoredPosition += Vector2::scale(offset, m_pivot);
    replace();
}

Rect RectTransform::rect() const { return refresh(); }

Vector2 RectTransform::size() const
{
    const Rect r = refresh();
    return {r.width, r.height};
}

std::array<Vector3, 4> RectTransform::worldCorners() const
{
    const Rect r = refresh();
    const Transform& t = transform();
    // Order is lower left, upper left, upper right, lower right, before any rotation.
    return {t.transformPoint({r.x, r.y, 0.f}), t.transformPoint({r.x, r.yMax(), 0.f}),
            t.transformPoint({r.xMax(), r.yMax(), 0.f}), t.transformPoint({r.xMax(), r.y, 0.f})};
}

// The upright box around the corners, so a rotated rectangle gets a larger one: a square of 100
// turned by 45 degrees gives about 141.
Rect RectTransform::worldRect() const
{
    const auto c = worldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::screenToLocal(Vector2 screen) const
{
    refresh();
    // Screen pixels are taken as world x and y, at this transform's own depth.
    const Vector3 local = transform().inverseTransformPoint({screen.x, screen.y, transform().position().z});
    return {local.x, local.y};
}

bool RectTransform::containsScreenPoint(Vector2 screen) const
{
    const Rect r = refresh();
    // Tested in local space, so a rotated rectangle is hit by its real shape and not by its
    // upright box.
    return r.contains(screenToLocal(screen));
}

void RectTransform::fields(FieldVisitor& v)
{
    // Values a visitor writes here go straight to the members and take effect at the next
    // refresh().
    v.field("anchorMin", m_anchorMin);
    v.field("anchorMax", m_anchorMax);
    v.field("pivot", m_pivot);
    v.field("anchoredPosition", m_anchoredPosition);
    v.field("sizeDelta", m_sizeDelta);
}

}  // namespace engine
