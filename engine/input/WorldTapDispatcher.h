#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/PointerEventData.h"

#include <cstddef>
#include <map>

namespace engine {

class GameObject;

// Pointer presses on the world: each frame, right after the event system, it plays this
// frame's pointer events from Input against the colliders seen through the main camera
// (nearest hit of a ray through the pointer, within the camera's clip range, on the layers
// of layerMask). Behaviours receive them through the same handler interfaces as widgets:
//   down  - ignored when the interface is under the pointer (EventSystem raycast); else the
//           press goes to the first object from the hit collider's object upward with a
//           pointer-down handler (else a click handler, else an up handler);
//   move  - a pointer that gets clickTolerance pixels away from its press can no longer click;
//   up    - pointer-up to the pressed object wherever the pointer is, interface or not; then
//           a click when the ray at the release finds the pressed object again (looked up
//           from the hit upward) and the press is still eligible. A cancel clicks nothing.
// The default tolerance lets a finger's wobble be a tap while a short drag of a map camera
// clicks nothing. Handler exceptions are logged and counted.
class WorldTapDispatcher {
public:
    static constexpr float kDefaultClickTolerance = 30.f;

    WorldTapDispatcher();
    ~WorldTapDispatcher();
    WorldTapDispatcher(const WorldTapDispatcher&) = delete;
    WorldTapDispatcher& operator=(const WorldTapDispatcher&) = delete;

    // Called by the engine after the event system, every frame.
    void dispatch();

    LayerMask layerMask() const { return m_layerMask; }
    void setLayerMask(LayerMask mask) { m_layerMask = mask; }
    float clickTolerance() const { return m_clickTolerance; }
    void setClickTolerance(float pixels) { m_clickTolerance = pixels; }

    // The object of the nearest collider under a screen point through the main camera, or null.
    GameObject* raycast(Vector2 screen) const;

    // The pointer steps dispatch() plays.
    void pointerDown(int pointerId, Vector2 position);
    void pointerMove(int pointerId, Vector2 position, Vector2 delta);
    void pointerUp(int pointerId, Vector2 position, bool canceled = false);
    // The record of a pointer pressed on the world now; null otherwise.
    const PointerEventData* pointerData(int pointerId) const;

    std::size_t handlerErrorCount() const { return m_handlerErrors; }

private:
    LayerMask m_layerMask = kAllLayers;
    float m_clickTolerance = kDefaultClickTolerance;
    std::map<int, PointerEventData> m_pointers;
    std::size_t m_handlerErrors = 0;
};

}  // namespace engine
