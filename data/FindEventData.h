#pragma once

#include "data/FindEvent.h"
#include "data/FindItemData.h"
#include "engine/core/Math.h"

namespace GF {

// One find event handed out by the data manager.
struct FindEventData {
    FindEvent Event;
    FindItemData ItemData;
    engine::Vector3 Pos;
    float Gain = 0.f;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Event", self.Event);
        v("ItemData", self.ItemData);
        v("Pos", self.Pos);
        v("Gain", self.Gain);
    }
};

}  // namespace GF
