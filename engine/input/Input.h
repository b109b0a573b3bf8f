#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <array>
#include <deque>
#include <map>
#include <vector>

namespace engine {

// Touches and keys, injected by the driver and seen by the game frame by frame.
//
// Injected changes queue up and are applied at the start of the next frame, in order.
// One frame takes at most one press or release per finger (and per key); the rest waits
// for the following frames, so a tap injected between two frames is a press in one frame
// and a release in the next, and no poller misses either half.
//
// Pointer 0 is the mouse and the first finger. Every press and release sets two flags:
// one for this frame, and one kept until the end of the next physics step, so a physics
// step reads a tap that happened in a frame without one (time scale 0) afterwards.
class Input {
public:
    struct PointerEvent {
        enum class Kind { Down, Move, Up, Cancel };
        Kind kind;
        int pointerId;
        Vector2 position;
        Vector2 delta;
    };

    // Driver side.
    void pressPointer(int pointerId, Vector2 position);
    void movePointer(int pointerId, Vector2 position);
    void releasePointer(int pointerId);
    void releasePointer(int pointerId, Vector2 position);
    void cancelPointer(int pointerId);
    void tap(Vector2 position, int pointerId = 0);
    void pressKey(Key key);
    void releaseKey(Key key);
    // Mouse wheel notches: positive rolls away from the user (zoom in on a map).
    void scrollWheel(float notches);
    // Changes injected but not yet applied.
    std::size_t pendingCount() const { return m_queue.size(); }

    // Fingers down this frame, in the order they went down, with those that left this frame.
    const std::vector<Touch>& touches() const { return m_touches; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& touch(int index) const;  // throws std::out_of_range
    const Touch* findTouch(int pointerId) const;

    bool pointerHeld(int pointerId = 0) const;
    // Where the pointer is, or was when it left; (0, 0) for one never seen.
    Vector2 pointerPosition(int pointerId = 0) const;
    bool pointerWentDown(int pointerId = 0) const { return flags(pointerId).downFrame; }
    bool pointerWentUp(int pointerId = 0) const { return flags(pointerId).upFrame; }
    bool pointerWentDownSinceFixedStep(int pointerId = 0) const { return flags(pointerId).downStep; }
    bool pointerWentUpSinceFixedStep(int pointerId = 0) const { return flags(pointerId).upStep; }

    // Wheel notches applied in this frame (every scroll injected before it, summed).
    float mouseScrollDelta() const { return m_scroll; }

    bool key(Key k) const { return keyState(k).held; }
    bool keyWentDown(Key k) const { return keyState(k).downFrame; }
    bool keyWentUp(Key k) const { return keyState(k).upFrame; }
    bool keyWentDownSinceFixedStep(Key k) const { return keyState(k).downStep; }
    bool keyWentUpSinceFixedStep(Key k) const { return keyState(k).upStep; }

    // This frame's pointer changes in the order they were applied (the event system plays them).
    const std::vector<PointerEvent>& pointerEvents() const { return m_events; }

    // Engine side.
    void beginFrame();
    void afterFixedStep();
    void endFrame();

private:
    struct Op {
        enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Scroll };
        Kind kind;
        int pointerId = 0;
        Key key = Key::A;
        Vector2 position;
        bool hasPosition = false;
        float notches = 0.f;
    };
    struct Flags {
        bool held = false;
        bool downFrame = false, upFrame = false, downStep = false, upStep = false;
        Vector2 position;
    };

    // False when the op must wait for the next frame.
    bool apply(const Op& op);
    bool applyPointer(const Op& op);
    bool applyKey(const Op& op);
    void move(Touch& t, Vector2 position);
    Touch* touchOf(int pointerId);
    const Flags& flags(int pointerId) const;
    const Flags& keyState(Key k) const { return m_keys[static_cast<std::size_t>(k)]; }

    std::deque<Op> m_queue;
    std::vector<Touch> m_touches;
    std::vector<PointerEvent> m_events;
    std::map<int, Flags> m_pointers;
    std::array<Flags, static_cast<std::size_t>(Key::Count)> m_keys{};
    std::vector<int> m_edgedPointers;  // pressed or released in this frame
    std::vector<Key> m_edgedKeys;
    float m_scroll = 0.f;
};

}  // namespace engine
