#pragma once

namespace engine {

struct PointerEventData;

// Implemented by a behaviour that wants to know when each move of a drag that began on it.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& event) = 0;
};

}  // namespace engine
