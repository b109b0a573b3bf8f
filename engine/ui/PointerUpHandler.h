#pragma once

namespace engine {

struct PointerEventData;

// Implemented by a behaviour that wants to know when the pointer that went down on it was released, wherever.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& event) = 0;
};

}  // namespace engine
