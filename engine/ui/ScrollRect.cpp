/*
 * Scrolls a content rectangle behind a view by changing its anchored position. Edges are compared
 * in screen pixels, so view and content need not share a parent; shiftContent then turns a pixel
 * offset into units of the content's parent. Code moves the content through setNormalized and
 * moveContent, while a drag places it from the start points saved by onBeginDrag. Both routes
 * compare the normalised position before and after, and call listeners only if it changed.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float minOf(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float sizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

const RectTransform* parentRect(const RectTransform& rt)
{
    const GameObject* p = rt.gameObject().parent();
    return p ? RectTransform::of(*p) : nullptr;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const
{
    RectTransform* v = m_viewport.get();
    return v ? *v : rectTransform();
}

float ScrollRect::normalized(int axis) const
{
    const RectTransform* content = m_content.get();
    if (!content) return 0.f;
    const Rect view = viewRect().worldRect();
    const Rect c = content->worldRect();
    const float hidden = sizeOf(c, axis) - sizeOf(view, axis);
    // Content no larger than the view has nowhere to scroll; report the side it sits past.
    if (hidden <= 1e-4f) return minOf(view, axis) > minOf(c, axis) ? 1.f : 0.f;
    // With a view from 0 to 100 and content from -50 to 250, hidden is 200 and the result is 50 /
    // 200 = 0.25. Overshooting content gives values below 0 or above 1.
    return (minOf(view, axis) - minOf(c, axis)) / hidden;
}

void ScrollRect::setNormalized(int axis, float v)
{
    const RectTransform* content = m_content.get();
    if (!content) return;
    const Rect view = viewRect().worldRect();
    const Rect c = content->worldRect();
    const float hidden = sizeOf(c, axis) - sizeOf(view, axis);
    // The inverse of normalized(): v = 0.25 with hidden = 200 and the view at 0 puts the content's
    // lower edge at -50. v is not clamped.
    const float wanted = minOf(view, axis) - v * hidden;
    Vector2 delta;
    (axis == 0 ? delta.x : delta.y) = wanted - minOf(c, axis);
    moveContent(delta, false);
}

void ScrollRect::setNormalizedPosition(Vector2 v)
{
    setNormalized(0, v.x);
    setNormalized(1, v.y);
}

Vector2 ScrollRect::pointerInContentParent(Vector2 screen) const
{
    const RectTransform* content = m_content.get();
    const RectTransform* frame = content ? parentRect(*content) : nullptr;
    return frame ? frame->screenToLocal(screen) : screen;
}

void ScrollRect::shiftContent(Vector2 screenDelta)
{
    RectTransform* content = m_content.get();
    if (!content || (screenDelta.x == 0.f && screenDelta.y == 0.f)) return;
    const Vector2 origin = content->worldRect().center();
    // Mapping two points and subtracting cancels the parent's origin and leaves just the offset in
    // its units.
    const Vector2 local = pointerInContentParent(origin + screenDelta) - pointerInContentParent(origin);
    content->setAnchoredPosition(content->anchoredPosition() + local);
}

void ScrollRect::moveContent(Vector2 screenDelta, bool clamp)
{
    if (!m_content) return;
    const Vector2 before = normalizedPosition();
    shiftContent(screenDelta);
    if (clamp) shiftContent(clampOffset());
    if (normalizedPosition() != before) m_onValueChanged.invoke(normalizedPosition());
}

Vector2 ScrollRect::clampOffset() const
{
    const RectTransform* content = m_content.get();
    if (!content) return {};
    const Rect view = viewRect().worldRect();
    const Rect c = content->worldRect();
    Vector2 off;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !m_horizontal : !m_vertical) continue;
        // a lines up the upper edges, b the lower ones. Content smaller than the view puts a above
        // b, hence the sorting. For a view from 0 to 100 and content 300 wide at 20, the range is
        // -200..0 and the offset -20.
        const float a = minOf(view, axis) + sizeOf(view, axis) - sizeOf(c, axis);
        const float b = minOf(view, axis);
        const float lo = std::min(a, b), hi = std::max(a, b);
        const float at = minOf(c, axis);
        (axis == 0 ? off.x : off.y) = std::clamp(at, lo, hi) - at;
    }
    return off;
}

void ScrollRect::onBeginDrag(PointerEventData& event)
{
    RectTransform* content = m_content.get();
    if (!content || !isActiveAndEnabled()) return;
    m_dragging = true;
    // From where the finger went down, so the distance under the drag threshold is not lost.
    m_dragStartPointer = pointerInContentParent(event.pressPosition);
    m_dragStartContent = content->anchoredPosition();
}

void ScrollRect::onDrag(PointerEventData& event)
{
    RectTransform* content = m_content.get();
    if (!content || !m_dragging) return;
    const Vector2 before = normalizedPosition();
    // Measured from the start of the drag, not from the last event, so movement cut off by
    // clamping does not add up.
    Vector2 delta = pointerInContentParent(event.position) - m_dragStartPointer;
    const Vector2 now = content->anchoredPosition();
    // On a locked axis the sum below must equal the present position, so a move made by code
    // during the drag is kept.
    if (!m_horizontal) delta.x = now.x - m_dragStartContent.x;
    if (!m_vertical) delta.y = now.y - m_dragStartContent.y;
    content->setAnchoredPosition(m_dragStartContent + delta);
    if (m_movementType == MovementType::Clamped) shiftContent(clampOffset());
    if (normalizedPosition() != before) m_onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::onEndDrag(PointerEventData&)
{
    if (!m_dragging) return;
    m_dragging = false;
    // The zero move shifts nothing; the call is for the clamp and the event.
    if (m_movementType == MovementType::Elastic) moveContent({}, true);
}

void ScrollRect::fields(FieldVisitor& v)
{
    v.field("content", m_content);
    v.field("viewport", m_viewport);
    v.field("horizontal", m_horizontal);
    v.field("vertical", m_vertical);
    v.field("movementType", m_movementType);
}

}  // namespace engine
