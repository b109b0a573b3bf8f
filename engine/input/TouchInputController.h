#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

// Turns this frame's touches and wheel into map gestures for a touch camera on the same
// object: one finger drags, two fingers pinch, the wheel zooms.
//
// A finger counts only if it went down while this controller was running and not over
// the interface (EventSystem raycast at its press point); fingers already down when it
// is switched on are ignored until they lift. A lone finger drags once it has moved
// dragThreshold pixels from its press point, and then from that point, so the ground
// under it stays under it. With two or more fingers the first two pinch. The wheel
// counts while the mouse is not over the interface. Switched off, it reports nothing.
class TouchInputController final : public Behaviour {
public:
    struct Gestures {
        bool pan = false;
        Vector2 panFrom, panTo;  // screen points of the dragging finger, before and now
        float pinchScale = 1.f;  // finger distance before / now: above 1 the fingers closed
        float wheel = 0.f;       // notches, positive to zoom in
    };

    // This frame's gestures (worked out once per frame, whoever asks first).
    const Gestures& gestures();
    // A finger of the current press has moved past the threshold, or pinched; false again
    // once every finger is up. Tells a drag from a tap.
    bool isDragging();

    // Fingers down now count no more (until they lift): a camera switched on mid-press
    // does not jump with a finger it never saw go down.
    void ignoreHeldFingers();

    float dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(float pixels) { m_dragThreshold = pixels; }

    void fields(FieldVisitor& v) override;

protected:
    void update() override;
    void onDisable() override;

private:
    struct Finger {
        int id;
        bool ignored;  // went down over the interface, or before the camera ran
        bool moved = false;
    };
    void refresh();

    float m_dragThreshold = 10.f;
    std::vector<Finger> m_fingers;  // in the order they went down
    Gestures m_gestures;
    bool m_dragging = false;
    long m_frame = -1;
};

}  // namespace engine
