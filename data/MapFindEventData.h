/*
 * Groups find events into three separate lists, next to the item and default-event lists, and
 * walks all five through one visitor.
 */
#pragma once

#include "data/DefaultFindEvent.h"
#include "data/FindEvent.h"
#include "data/FindItemData.h"

#include <vector>

namespace GF {

// The find-the-lost-item events ("GameData/FindEvent.json").
struct MapFindEventData {
    std::vector<FindEvent> Map0;
    std::vector<FindEvent> Map1;
    std::vector<FindEvent> Map2;
    std::vector<FindItemData> Items;
    std::vector<DefaultFindEvent> Defaults;

    // Self may be const or mutable, so one key list suits visitors that read or fill.
    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Map0", self.Map0);
        v("Map1", self.Map1);
        v("Map2", self.Map2);
        v("Items", self.Items);
        v("Defaults", self.Defaults);
    }
};

}  // namespace GF
