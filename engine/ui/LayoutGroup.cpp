/*
 * Gathers the active children, lets the derived group arrange them, and stores a signature of the
 * result. The canvas pass compares signatures to decide whether to arrange again. Preferred sizes
 * are worked out recursively through nested groups.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <bit>

namespace engine {

void LayoutGroup::setPadding(RectOffset p)
{
    m_padding = p;
    touched();
}

void LayoutGroup::setChildAlignment(TextAnchor a)
{
    m_childAlignment = a;
    touched();
}

std::vector<LayoutGroup::Child> LayoutGroup::collect(const Rect& own) const
{
    std::vector<Child> out;
    const GameObject& go = gameObject();
    const std::size_t n = go.childCount();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const GameObject* c = go.child(i);
        if (!c || !c->activeSelf()) continue;
        RectTransform* rt = RectTransform::of(*c);
        if (!rt) continue;
        const Vector2 size = rt->sizeIn(own);
        Vector2 preferred = size;
        if (usesPreferredSizes())
            if (const LayoutGroup* g = rt->parts().layout; g && g->isActiveAndEnabled()) preferred = g->preferredSize();
        out.push_back({rt, size, preferred});
    }
    return out;
}

std::vector<std::uint64_t> LayoutGroup::signature(const Rect& own, const std::vector<Child>& children) const
{
    // Floats are compared by bit pattern, so even a NaN equals itself and does not force a
    // placement on each pass.
    auto bits = [](float f) { return std::uint64_t(std::bit_cast<std::uint32_t>(f)); };
    std::vector<std::uint64_t> sig;
    sig.reserve(3 + children.size() * 3);
    sig.push_back(m_version);
    sig.push_back(bits(own.width) << 32 | bits(own.height));
    for (const Child& c : children) {
        // The generation tells a new child in a reused slot from the old one. Positions are left
        // out, so moving a child alone triggers nothing.
        sig.push_back((std::uint64_t(c.rt->gameObject().generation()) << 32) | c.rt->gameObject().slot());
        sig.push_back(bits(c.size.x) << 32 | bits(c.size.y));
        sig.push_back(bits(c.preferred.x) << 32 | bits(c.preferred.y));
    }
    return sig;
}

void LayoutGroup::rebuild()
{
    const Rect own = rectTransform().refresh();
    arrange(own, collect(own));
    // Arranging can resize children, so they are collected again. A signature with the old sizes
    // would differ at the next pass and cause a needless placement.
    m_lastSignature = signature(own, collect(own));
}

void LayoutGroup::rebuildIfChanged()
{
    const Rect own = rectTransform().placedRect();
    const auto children = collect(own);
    // The stored signature starts empty while a computed one has at least two entries, so the
    // first pass places.
    if (signature(own, children) == m_lastSignature) return;
    arrange(own, children);
    m_lastSignature = signature(own, collect(own));
}

namespace {

void rebuildBelow(const GameObject& object)
{
    // The parent goes first because it may resize a nested group, which must then arrange within
    // its new size.
    if (const RectTransform* rt = RectTransform::of(object))
        if (LayoutGroup* g = rt->parts().layout; g && g->isActiveAndEnabled()) g->rebuild();
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (const GameObject* c = object.child(i); c && c->activeInHierarchy()) rebuildBelow(*c);
}

}  // namespace

void LayoutGroup::rebuildImmediate(RectTransform& root) { rebuildBelow(root.gameObject()); }

Vector2 LayoutGroup::preferredSize() const
{
    return preferredFor(collect(rectTransform().placedRect()));
}

void LayoutGroup::fields(FieldVisitor& v)
{
    v.field("paddingLeft", m_padding.left);
    v.field("paddingRight", m_padding.right);
    v.field("paddingTop", m_padding.top);
    v.field("paddingBottom", m_padding.bottom);
    v.field("childAlignment", m_childAlignment);
    // Visitors bypass the setters, so the version is bumped here, even for one that just reads.
    touched();
}

}  // namespace engine
