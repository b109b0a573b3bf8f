/*
 * Holds one event's building and positions as a plain record; Fields hands each member to a
 * visitor under its key, so JsonRecord can read and write it.
 */
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace GF {

// One find-the-lost-item event of a map.
struct FindEvent {
    int Id = 0;
    std::string BuildingId;
    std::string BuildingName;
    std::vector<engine::Vector3> EventPos;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Id", self.Id);
        v("BuildingId", self.BuildingId);
        v("BuildingName", self.BuildingName);
        v("EventPos", self.EventPos);
    }
};

}  // namespace GF
