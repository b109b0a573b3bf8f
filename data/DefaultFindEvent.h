#pragma once

namespace GF {

// A scripted early find event: positions in the map's list, the event's places and the items.
struct DefaultFindEvent {
    int EventId = 0;
    int PosId = 0;
    int ItemId = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("EventId", self.EventId);
        v("PosId", self.PosId);
        v("ItemId", self.ItemId);
    }
};

}  // namespace GF
