#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;
class Selectable;

// The placement of an interface object inside its parent's rectangle: two anchors (fractions
// of the parent rectangle), a pivot (fraction of its own), the pivot's offset from the
// anchor point, and the size beyond the anchors' span. Units are canvas units; the root
// canvas maps them to screen pixels (origin bottom-left, y up).
//
// The object's transform follows: its local position is the pivot in the parent's local
// space. A move made through the transform (a tween, setPosition, setParent) is taken into
// the anchored position at the next read, so both views stay one.
class RectTransform final : public Behaviour {
public:
    Vector2 anchorMin() const { return m_anchorMin; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return m_anchorMax; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return m_pivot; }
    void setPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);

    // Own rectangle in local space (the pivot at the origin), brought up to date.
    Rect rect() const;
    Vector2 size() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;
    // Screen-pixel bounds of the corners.
    Rect worldRect() const;
    // A screen point in this rectangle's local space (pivot at the origin).
    Vector2 screenToLocal(Vector2 screen) const;
    bool containsScreenPoint(Vector2 screen) const;

    void fields(FieldVisitor& v) override;

    // The rect transform of an object, or null. Constant time: the canvas walk asks for
    // every node.
    static RectTransform* of(const GameObject& object);
    // The existing one, or a new one.
    static RectTransform& require(GameObject& object);

    // The interface behaviours on this object, found again whenever its behaviours change.
    struct Parts {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        LayoutGroup* layout = nullptr;
        Canvas* canvas = nullptr;
        Selectable* selectable = nullptr;
    };
    const Parts& parts() const;
    // Called whenever an interface behaviour is made or destroyed anywhere.
    static void partsChanged() { ++s_partsEpoch; }
    // The children of this object with their rect transforms (null for plain objects), in
    // sibling order; kept between calls while the children stay the same.
    struct ChildLink {
        const GameObject* object;
        const RectTransform* rt;
    };
    const std::vector<ChildLink>& childLinks() const;
    // A canvas on an object whose parent is no interface object: it owns the screen.
    Canvas* rootCanvas() const;

    // Brings this rectangle and its ancestors up to date; the rectangle in local space.
    Rect refresh() const;
    // Canvas pass: places this rectangle in a parent rectangle that is already up to date.
    const Rect& placeIn(const Rect& parentRect, const GameObject* parent) const;
    // The rectangle as last placed, without bringing it up to date.
    const Rect& placedRect() const { return m_rect; }
    // The size this rectangle takes in a parent rectangle.
    Vector2 sizeIn(const Rect& parentRect) const;
    // Layout groups drive their children through this: anchored at the parent's top-left
    // corner, `fromTopLeft` measured right and down from it.
    void placeFromTopLeft(const Rect& parentRect, Vector2 fromTopLeft, Vector2 size);
    // Placed by its root canvas: the screen in canvas units, pivot centred.
    void placeAsCanvas(Vector2 canvasSize) const;

    RectTransform();
    ~RectTransform() override;

protected:
    void awake() override;

private:
    Vector2 anchorReference(const Rect& parentRect) const;
    void absorbTransformMove(const Rect& parentRect, const GameObject* parent) const;
    const Rect& place(const Rect& parentRect, const GameObject* parent) const;
    void replace() const { place(m_parentRect, m_placedUnder); }

    // Members the canvas walk reads for every node come first, to share cache lines.
    mutable std::uint64_t m_partsSeen = 0;
    mutable Parts m_parts;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    mutable Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.f, 100.f};

    // What the last placement wrote, to tell our own writes from moves made by others.
    mutable Vector2 m_written;
    mutable Rect m_rect{-50.f, -50.f, 100.f, 100.f};
    mutable Rect m_parentRect;
    mutable const GameObject* m_placedUnder = nullptr;
    mutable bool m_placed = false;

    std::uint32_t m_tableSlot = UINT32_MAX;
    mutable std::uint64_t m_linksSeen = 0;
    mutable std::vector<ChildLink> m_childLinks;

    static inline std::uint64_t s_partsEpoch = 1;
    static inline std::uint64_t s_linksEpoch = 1;
};

}  // namespace engine
