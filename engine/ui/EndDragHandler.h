#pragma once

namespace engine {

struct PointerEventData;

// Implemented by a behaviour that wants to know when the drag ended (released or cancelled).
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
