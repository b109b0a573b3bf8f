/*
 * Works out map gestures at most once per frame, on the first query or update, and keeps the
 * result for later callers in that frame. The finger list carries state between frames: who went
 * down, who is ignored and who has started dragging. Queries therefore give the same answer
 * whether they run before or after update.
 */
#include "engine/input/TouchInputController.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace engine {

const TouchInputController::Gestures& TouchInputController::gestures()
{
    refresh();
    return m_gestures;
}

bool TouchInputController::isDragging()
{
    refresh();
    return m_dragging;
}

void TouchInputController::update() { refresh(); }

void TouchInputController::ignoreHeldFingers()
{
    // Refreshing first puts fingers that went down this frame in the list, so they are marked too.
    // It also uses up this frame's refresh, so the cleared gestures stay cleared until the next
    // frame.
    refresh();
    for (Finger& f : m_fingers) f.ignored = true;
    m_gestures = {};
}

void TouchInputController::onDisable()
{
    m_fingers.clear();
    m_gestures = {};
    m_dragging = false;
    // Lets a controller switched on again within the same frame refresh anew.
    m_frame = -1;
}

void TouchInputController::refresh()
{
    if (!isActiveAndEnabled() || !Engine::hasCurrent()) return;
    Engine& engine = Engine::current();
    const long frame = engine.time().frameCount();
    if (frame == m_frame) return;
    m_frame = frame;
    m_gestures = {};

    const Input& input = engine.input();
    const EventSystem& events = engine.events();
    std::erase_if(m_fingers, [&](const Finger& f) { return !input.findTouch(f.id); });
    for (const Touch& t : input.touches())
        if (t.phase == TouchPhase::Began && std::none_of(m_fingers.begin(), m_fingers.end(), [&](const Finger& f) {
                return f.id == t.fingerId;
            }))
            m_fingers.push_back({t.fingerId, bool(events.raycast(t.pressPosition))});

    std::vector<Finger*> live;
    for (Finger& f : m_fingers)
        if (!f.ignored) live.push_back(&f);

    if (live.size() == 1) {
        Finger& f = *live.front();
        const Touch& t = *input.findTouch(f.id);
        Vector2 from = t.position - t.deltaPosition;
        // With a threshold of 10, a press at x 100 now at x 112 pans from 100 to 112, even if this
        // frame's delta was only 4.
        if (!f.moved && Vector2::distance(t.position, t.pressPosition) >= m_dragThreshold) {
            f.moved = true;
            from = t.pressPosition;
        }
        if (f.moved && from != t.position) m_gestures = {true, from, t.position};
    } else if (live.size() >= 2) {
        const Touch& a = *input.findTouch(live[0]->id);
        const Touch& b = *input.findTouch(live[1]->id);
        const float before = Vector2::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = Vector2::distance(a.position, b.position);
        // A distance shrinking from 200 to 100 pixels gives 2. Coinciding fingers leave the scale
        // at 1, avoiding a division by zero.
        if (before > 0.f && now > 0.f) m_gestures.pinchScale = before / now;
        // After a pinch the finger left behind drags on at once.
        if (m_gestures.pinchScale != 1.f) live[0]->moved = live[1]->moved = true;
    }
    m_dragging = std::any_of(m_fingers.begin(), m_fingers.end(), [](const Finger& f) { return f.moved; });

    if (const float wheel = input.mouseScrollDelta(); wheel != 0.f && !events.raycast(input.pointerPosition(0)))
        m_gestures.wheel = wheel;
}

void TouchInputController::fields(FieldVisitor& v) { v.field("dragThreshold", m_dragThreshold); }

}  // namespace engine
