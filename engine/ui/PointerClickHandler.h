#pragma once

namespace engine {

struct PointerEventData;

// Implemented by a behaviour that wants to know when a press that began on it ended over it.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& event) = 0;
};

}  // namespace engine
