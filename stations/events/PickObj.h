#pragma once

#include "data/FindEventData.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"

#include <functional>

// The lost item of the find-item event, on a direct child of the event object made for it. A
// tap, once the find-item tutorial is behind the player, ends the event and opens the pick-up.
class PickObj : public engine::Behaviour, public engine::PointerClickHandler {
public:
    GF::FindEventData data;

    // Ends the running find-item event; set by the event's side-bar button while it exists.
    static inline std::function<void()> EndEvent;

    // Keeps the event, puts the event object at its place and ends the item's lifetime after
    // the pick-up lifetime of parameter row 8 (game time).
    void InitData(GF::FindEventData eventData);

    void onPointerClick(engine::PointerEventData& event) override;
};
