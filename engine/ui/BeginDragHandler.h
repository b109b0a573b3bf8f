#pragma once

namespace engine {

struct PointerEventData;

// Implemented by a behaviour that wants to know when a press on it moved past the drag threshold.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& event) = 0;
};

}  // namespace engine
