#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// What a pointer handler is told. One record per pointer lives for the length of a press.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the press began
    Ref<GameObject> pointerPress;    // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress; // the raycast target under the press
    Ref<GameObject> pointerDrag;     // the object that gets the drag events
    Ref<GameObject> pointerCurrentRaycast;  // the raycast target under the pointer at this event
    bool dragging = false;
    bool eligibleForClick = false;

    GameObject* pressed() const { return pointerPress.get(); }
};

}  // namespace engine
