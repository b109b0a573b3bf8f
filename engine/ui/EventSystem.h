#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/ui/ClickResult.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycastResult.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class GameObject;

// Routes pointer input to the interface. Each frame, before the physics steps, it brings
// every canvas up to date and then plays this frame's pointer events from Input, in order:
//   down  - raycast; the press goes to the first object from the hit upward with a
//           pointer-down handler (else a click handler); drag handlers are looked up alike;
//   move  - past the drag threshold the drag begins (a press held by another object than the
//           drag's is released then and loses its click), then every move is a drag;
//   up    - pointer-up to the pressed object; a click when the object under the pointer
//           (looked up from the hit upward) is the pressed one; end of drag.
// A handler runs on every enabled behaviour of the chosen object that implements it.
// Raycasts skip inactive objects, disabled graphics, graphics without raycastTarget,
// subtrees under a canvas group that does not block raycasts, and points outside a mask;
// later siblings and their children are above earlier ones.
class EventSystem {
public:
    static constexpr int kAutomationPointer = -1;
    static constexpr float kDefaultDragThreshold = 10.f;

    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Called by the engine at the start of every frame.
    void dispatch();

    Vector2 screenSize() const { return m_screenSize; }
    void setScreenSize(Vector2 pixels) { m_screenSize = pixels; }
    float dragThreshold() const { return m_dragThreshold; }
    void setDragThreshold(float pixels) { m_dragThreshold = pixels; }

    // Top-most raycast target under a screen point, over every root canvas of the scene.
    UiRaycastResult raycast(Vector2 screen) const;
    // Whether that pointer (held, or released this frame) is over a raycast target.
    bool isPointerOverUI(int pointerId = 0) const;

    // Clicks the widget at an object path ("Canvas/Panel/btnOk") the way a finger would:
    // a pointer down and up at the centre of its rectangle, through the raycast, at once.
    // It uses its own pointer id, so it never disturbs a press the player holds.
    ClickResult click(std::string_view path);
    ClickResult click(GameObject& widget);

    // The pointer steps dispatch() plays; the driver of a test may play them directly.
    void pointerDown(int pointerId, Vector2 position);
    void pointerMove(int pointerId, Vector2 position, Vector2 delta);
    void pointerUp(int pointerId, Vector2 position, bool canceled = false);
    // The record of a pointer that is pressed now; null otherwise.
    const PointerEventData* pointerData(int pointerId) const;

    // Handler exceptions are logged and counted; the remaining handlers still run.
    std::size_t handlerErrorCount() const { return m_handlerErrors; }

private:
    Vector2 m_screenSize{1080.f, 1920.f};
    float m_dragThreshold = kDefaultDragThreshold;
    std::map<int, PointerEventData> m_pointers;
    std::size_t m_handlerErrors = 0;
    // Kept from frame to frame for their capacity.
    std::vector<Canvas*> m_canvases;
    std::vector<Input::PointerEvent> m_events;
    // Who ran click handlers last, for click()'s report.
    Ref<GameObject> m_lastClickReceiver;
    const GameObject* m_lastClickRaw = nullptr;
};

}  // namespace engine
