#pragma once

namespace engine {

struct PointerEventData;

// Implemented by a behaviour that wants to know when a pointer went down over it (or a child that does not take it).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& event) = 0;
};

}  // namespace engine
