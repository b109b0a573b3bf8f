/*
 * Queues injected input and replays it into per-frame state. The driver's calls only append to the
 * queue; beginFrame() clears the previous frame's edges and events, then applies queued changes
 * until one has to wait. Applying a change updates the touch list, the flags that pollers read and
 * the event list together, so all three agree within a frame. Step flags live longer:
 * afterFixedStep() clears them, not beginFrame().
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

template <class T>
bool contains(const std::vector<T>& v, const T& x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

void Input::pressPointer(int pointerId, Vector2 position)
{
    m_queue.push_back({Op::Kind::Press, pointerId, Key::A, position, true});
}

void Input::movePointer(int pointerId, Vector2 position)
{
    m_queue.push_back({Op::Kind::Move, pointerId, Key::A, position, true});
}

// Without a position, the finger leaves from where it was last seen.
void Input::releasePointer(int pointerId) { m_queue.push_back({Op::Kind::Release, pointerId, Key::A, {}, false}); }

void Input::releasePointer(int pointerId, Vector2 position)
{
    m_queue.push_back({Op::Kind::Release, pointerId, Key::A, position, true});
}

void Input::cancelPointer(int pointerId) { m_queue.push_back({Op::Kind::Cancel, pointerId, Key::A, {}, false}); }

void Input::tap(Vector2 position, int pointerId)
{
    pressPointer(pointerId, position);
    releasePointer(pointerId, position);
}

void Input::pressKey(Key key) { m_queue.push_back({Op::Kind::KeyDown, 0, key, {}, false}); }

void Input::releaseKey(Key key) { m_queue.push_back({Op::Kind::KeyUp, 0, key, {}, false}); }

void Input::scrollWheel(float notches) { m_queue.push_back({Op::Kind::Scroll, 0, Key::A, {}, false, notches}); }

const Touch& Input::touch(int index) const
{
    if (index < 0 || index >= touchCount()) throw std::out_of_range("no touch at index " + std::to_string(index));
    return m_touches[static_cast<std::size_t>(index)];
}

const Touch* Input::findTouch(int pointerId) const
{
    for (const Touch& t : m_touches)
        if (t.fingerId == pointerId) return &t;
    return nullptr;
}

Touch* Input::touchOf(int pointerId) { return const_cast<Touch*>(std::as_const(*this).findTouch(pointerId)); }

bool Input::pointerHeld(int pointerId) const { return flags(pointerId).held; }

Vector2 Input::pointerPosition(int pointerId) const { return flags(pointerId).position; }

const Input::Flags& Input::flags(int pointerId) const
{
    // Unknown pointers share this blank entry, so a query never adds one to the map.
    static const Flags none;
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? none : it->second;
}

// Touches that ended stay listed for the frame they ended in and are dropped here. The queue then
// stops at the first change that must wait, which also holds back everything behind it, other
// fingers and keys included, to keep the injected order. Two taps queued together on one finger
// take four frames: down, up, down, up.
void Input::beginFrame()
{
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (auto& [id, f] : m_pointers) f.downFrame = f.upFrame = false;
    for (Flags& k : m_keys) k.downFrame = k.upFrame = false;
    m_events.clear();
    m_edgedPointers.clear();
    m_edgedKeys.clear();
    m_scroll = 0.f;
    while (!m_queue.empty() && apply(m_queue.front())) m_queue.pop_front();
}

void Input::afterFixedStep()
{
    for (auto& [id, f] : m_pointers) f.downStep = f.upStep = false;
    for (Flags& k : m_keys) k.downStep = k.upStep = false;
}

// This frame's flags stay readable until the next frame begins (tests read them in between).
void Input::endFrame() {}

bool Input::apply(const Op& op)
{
    if (op.kind == Op::Kind::Scroll) {  // no edge: every scroll so far counts in this frame
        m_scroll += op.notches;
        return true;
    }
    return op.kind == Op::Kind::KeyDown || op.kind == Op::Kind::KeyUp ? applyKey(op) : applyPointer(op);
}

// Moves within a frame add up: steps of 3 and then 4 give a deltaPosition of 7 but two events. A
// touch that began in this frame keeps its Began phase.
void Input::move(Touch& t, Vector2 position)
{
    const Vector2 delta = position - t.position;
    if (delta.x == 0.f && delta.y == 0.f) return;
    t.position = position;
    t.deltaPosition += delta;
    if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
    m_pointers[t.fingerId].position = position;
    m_events.push_back({PointerEvent::Kind::Move, t.fingerId, position, delta});
}

bool Input::applyPointer(const Op& op)
{
    const int id = op.pointerId;
    Touch* t = touchOf(id);
    // The finger left earlier in this frame, though its touch is still listed.
    const bool left = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
    switch (op.kind) {
    case Op::Kind::Press: {
        // This check comes first, so a touch found below is still held, not one that has just
        // ended.
        if (contains(m_edgedPointers, id)) return false;
        if (t) {  // already down: the driver lost track; take it as a move
            move(*t, op.position);
            return true;
        }
        m_touches.push_back({id, op.position, {}, op.position, TouchPhase::Began});
        Flags& f = m_pointers[id];
        f.held = f.downFrame = f.downStep = true;
        f.position = op.position;
        m_events.push_back({PointerEvent::Kind::Down, id, op.position, {}});
        m_edgedPointers.push_back(id);
        return true;
    }
    case Op::Kind::Move:
        // Waiting lets the next frame drop the ended touch first, so a late move cannot alter it.
        if (left) return false;
        // A move for a finger that is not down is discarded and leaves pointerPosition()
        // unchanged.
        if (t) move(*t, op.position);
        return true;
    case Op::Kind::Release:
    case Op::Kind::Cancel: {
        if (contains(m_edgedPointers, id)) return false;
        if (!t) return true;  // nothing held: nothing to release
        // Goes before the phase is set: the Move event precedes the Up, and the final phase
        // overwrites any Moved.
        if (op.hasPosition) move(*t, op.position);
        const bool cancel = op.kind == Op::Kind::Cancel;
        t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        Flags& f = m_pointers[id];
        f.held = false;
        f.upFrame = f.upStep = true;
        m_events.push_back({cancel ? PointerEvent::Kind::Cancel : PointerEvent::Kind::Up, id, t->position, {}});
        m_edgedPointers.push_back(id);
        return true;
    }
    default: return true;
    }
}

bool Input::applyKey(const Op& op)
{
    // Comes before the held test, so even a repeated key-down waits a frame. With down, down, up
    // queued, the first frame takes one down; the second skips the repeat and applies the up.
    if (contains(m_edgedKeys, op.key)) return false;
    Flags& k = m_keys[static_cast<std::size_t>(op.key)];
    const bool down = op.kind == Op::Kind::KeyDown;
    if (k.held == down) return true;  // already in that state
    k.held = down;
    (down ? k.downFrame : k.upFrame) = true;
    (down ? k.downStep : k.upStep) = true;
    m_edgedKeys.push_back(op.key);
    return true;
}

}  // namespace engine
