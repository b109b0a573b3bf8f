#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A view over content larger than itself, dragged by the pointer. Normalised positions run
// 0..1: horizontally 0 shows the content's left edge, 1 its right; vertically 0 the bottom,
// 1 the top. The content follows the finger from where it went down (headless there is
// no inertia);
// Clamped keeps it covering the view during the drag, Elastic lets it overshoot and snaps
// it back when the drag ends.
class ScrollRect final : public UiBehaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return m_content.get(); }
    void setContent(RectTransform* r) { m_content = r; }
    // The visible window; the scroll rect's own rectangle when unset.
    RectTransform& viewRect() const;
    void setViewport(RectTransform* r) { m_viewport = r; }
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool v) { m_horizontal = v; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool v) { m_vertical = v; }
    MovementType movementType() const { return m_movementType; }
    void setMovementType(MovementType m) { m_movementType = m; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const { return normalized(0); }
    void setHorizontalNormalizedPosition(float v) { setNormalized(0, v); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setVerticalNormalizedPosition(float v) { setNormalized(1, v); }
    bool isDragging() const { return m_dragging; }

    // Heard whenever the content moves, with the new normalised position.
    UiEvent<Vector2>& onValueChanged() { return m_onValueChanged; }

    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;

    void fields(FieldVisitor& v) override;

private:
    float normalized(int axis) const;
    void setNormalized(int axis, float v);
    // Moves the content by a screen-pixel offset; moveContent also tells the listeners.
    void shiftContent(Vector2 screenDelta);
    void moveContent(Vector2 screenDelta, bool clamp);
    // The screen offset that brings the content back to covering the view.
    Vector2 clampOffset() const;
    Vector2 pointerInContentParent(Vector2 screen) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    UiEvent<Vector2> m_onValueChanged;

    bool m_dragging = false;
    Vector2 m_dragStartPointer;
    Vector2 m_dragStartContent;
};

}  // namespace engine
