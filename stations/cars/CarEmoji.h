#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"

// The repair bubble over an exam car: a tap on it (not through the interface) is one repair
// tap on the car it belongs to.
class CarEmoji : public engine::Behaviour, public engine::PointerClickHandler {
public:
    void onPointerClick(engine::PointerEventData& event) override;
};
