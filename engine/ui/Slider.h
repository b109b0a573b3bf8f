/*
 * Holds a number whose setters for value, range and rounding all pass through one private method,
 * set(), so clamping, the repeat check and notification sit in one place. Direction changes only
 * how the value is drawn and how a pointer is read, never the value itself.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value between min and max, set from code or by pressing and dragging along the track.
// Listeners hear each change of the value (after clamping and rounding), never a repeat.
class Slider final : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value() const { return m_value; }
    void setValue(float v) { set(v, true); }
    // Still moves the fill and handle; only the listeners are skipped.
    void setValueWithoutNotify(float v) { set(v, false); }
    float minValue() const { return m_minValue; }
    void setMinValue(float v);
    float maxValue() const { return m_maxValue; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool v);
    // The value as 0..1 between min and max.
    float normalizedValue() const;
    void setNormalizedValue(float v);
    Direction direction() const { return m_direction; }
    void setDirection(Direction d);
    UiEvent<float>& onValueChanged() { return m_onValueChanged; }

    RectTransform* fillRect() const { return m_fillRect.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return m_handleRect.get(); }
    void setHandleRect(RectTransform* r);

    void onPointerDown(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;

    void fields(FieldVisitor& v) override;

protected:
    void onEnable() override;

private:
    // Does nothing when the clamped value equals the current one, so the range setters refresh the
    // visuals themselves.
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void setFromPointer(Vector2 screen);
    bool horizontal() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft; }
    // True where the value grows towards smaller coordinates; y points up, so TopToBottom counts.
    bool reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }

    float m_value = 0.f;
    // May be larger than m_maxValue; the start of the track then stands for the larger number.
    float m_minValue = 0.f;
    float m_maxValue = 1.f;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
    UiEvent<float> m_onValueChanged;
};

}  // namespace engine
