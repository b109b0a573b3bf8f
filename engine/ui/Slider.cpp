/*
 * Keeps a clamped value and shows it by moving the anchors of the fill and handle inside their
 * parents. A press or drag becomes a fraction of the track in setFromPointer, then a value in
 * setNormalizedValue; from there set() clamps, skips repeats, updates the visuals and notifies, in
 * that order.
 */
#include "engine/ui/Slider.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Slider::onEnable()
{
    Selectable::onEnable();
    // Brings a stored value into line without telling listeners.
    m_value = clampValue(m_value);
    updateVisuals();
}

float Slider::clampValue(float v) const
{
    // Sorted because min may be set above max, and std::clamp needs its bounds in order.
    const float lo = std::min(m_minValue, m_maxValue);
    const float hi = std::max(m_minValue, m_maxValue);
    v = std::clamp(v, lo, hi);
    return m_wholeNumbers ? std::round(v) : v;
}

void Slider::set(float v, bool notify)
{
    v = clampValue(v);
    if (v == m_value) return;
    m_value = v;
    updateVisuals();
    if (notify) m_onValueChanged.invoke(m_value);
}

void Slider::setMinValue(float v)
{
    m_minValue = v;
    set(m_value, true);
    // Needed even when the value stays and set() returns early: with value 5 in 0..10, raising min
    // to 4 moves the normalised value from 0.5 to about 0.17.
    updateVisuals();
}

void Slider::setMaxValue(float v)
{
    m_maxValue = v;
    set(m_value, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool v)
{
    m_wholeNumbers = v;
    set(m_value, true);
    updateVisuals();
}

void Slider::setDirection(Direction d)
{
    m_direction = d;
    updateVisuals();
}

float Slider::normalizedValue() const
{
    if (m_maxValue == m_minValue) return 0.f;
    // A min above max works too: from 10 to 0, value 8 gives -2 / -10 = 0.2.
    return mathf::clamp01((m_value - m_minValue) / (m_maxValue - m_minValue));
}

void Slider::setNormalizedValue(float v) { setValue(mathf::lerp(m_minValue, m_maxValue, mathf::clamp01(v))); }

void Slider::setFillRect(RectTransform* r)
{
    m_fillRect = r;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r)
{
    m_handleRect = r;
    updateVisuals();
}

void Slider::updateVisuals()
{
    // RightToLeft at 0.25 gives n = 0.75: the fill spans 0.75 to 1 and the handle sits at 0.75.
    // The other axis keeps its anchors.
    const float n = reversed() ? 1.f - normalizedValue() : normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    auto along = [&](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = m_fillRect.get()) {
        // The fill spans from the track's start to the value.
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        if (reversed()) {
            lo = along(lo, n);
            hi = along(hi, 1.f);
        } else {
            lo = along(lo, 0.f);
            hi = along(hi, n);
        }
        fill->setAnchorMin(lo);
        fill->setAnchorMax(hi);
    }
    if (RectTransform* handle = m_handleRect.get()) {
        handle->setAnchorMin(along(handle->anchorMin(), n));
        handle->setAnchorMax(along(handle->anchorMax(), n));
    }
}

void Slider::setFromPointer(Vector2 screen)
{
    // The track is the fill's or the handle's parent; without either, the slider itself.
    const RectTransform* track = &rectTransform();
    for (RectTransform* part : {m_handleRect.get(), m_fillRect.get()}) {
        if (!part) continue;
        if (GameObject* p = part->gameObject().parent(); p && RectTransform::of(*p)) {
            track = RectTransform::of(*p);
            break;
        }
    }
    const Rect r = track->rect();
    const Vector2 local = track->screenToLocal(screen);
    const float extent = horizontal() ? r.width : r.height;
    if (extent <= 0.f) return;
    // Local space has its origin at the pivot, so the lower edge is taken off first: local.x = 50
    // on a 200-wide track starting at -100 gives 0.75. A pointer beyond the track is clamped by
    // setNormalizedValue.
    float n = horizontal() ? (local.x - r.x) / extent : (local.y - r.y) / extent;
    if (reversed()) n = 1.f - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& event)
{
    Selectable::onPointerDown(event);
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::onDrag(PointerEventData& event)
{
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::fields(FieldVisitor& v)
{
    Selectable::fields(v);
    v.field("minValue", m_minValue);
    v.field("maxValue", m_maxValue);
    v.field("wholeNumbers", m_wholeNumbers);
    v.field("value", m_value);
    v.field("direction", m_direction);
    v.field("fillRect", m_fillRect);
    v.field("handleRect", m_handleRect);
}

}  // namespace engine
