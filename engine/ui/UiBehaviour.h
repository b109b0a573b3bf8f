#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Base of the behaviours that live on an interface object; they need a rect transform and
// add one when the object has none.
class UiBehaviour : public Behaviour {
public:
    // Rect transforms find these on their object again after any is made or destroyed.
    UiBehaviour();
    ~UiBehaviour() override;

    RectTransform& rectTransform() const;

protected:
    void awake() override;
};

}  // namespace engine
