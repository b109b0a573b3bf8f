#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

// Places the active children of its object (those with a rect transform) inside its own
// rectangle, less the padding, anchored at its top-left corner. rebuild() places them at
// once; otherwise the canvas pass places them again whenever the set of children, their
// sizes, the group's own size or its settings changed since the last placement, so a child
// moved by a tween keeps its place until one of those changes.
class LayoutGroup : public UiBehaviour {
public:
    RectOffset padding() const { return m_padding; }
    void setPadding(RectOffset p);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void setChildAlignment(TextAnchor a);

    void rebuild();
    // Rebuilds the group on `root`, if any, then every enabled group below it, top down.
    static void rebuildImmediate(RectTransform& root);
    // The size this group wants for its children (padding included).
    Vector2 preferredSize() const;

    // Canvas pass: rebuilds when anything that placement depends on changed.
    void rebuildIfChanged();

    void fields(FieldVisitor& v) override;

protected:
    struct Child {
        RectTransform* rt;
        Vector2 size;       // as it stands in this group's rectangle
        Vector2 preferred;  // its own group's preferred size, else its size
    };
    // Places `children` inside `inner` (the rectangle less padding, measured from the
    // top-left corner, y down) of the group's rectangle `own`.
    virtual void arrange(const Rect& own, const std::vector<Child>& children) = 0;
    virtual Vector2 preferredFor(const std::vector<Child>& children) const = 0;
    // Whether a child's preferred size counts (the group sets its size on some axis).
    virtual bool usesPreferredSizes() const { return false; }
    void touched() { ++m_version; }

private:
    std::vector<Child> collect(const Rect& own) const;
    std::vector<std::uint64_t> signature(const Rect& own, const std::vector<Child>& children) const;

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::uint64_t m_version = 0;
    std::vector<std::uint64_t> m_lastSignature;
};

}  // namespace engine
