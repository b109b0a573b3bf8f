#pragma once

#include "data/PropertyLevelData.h"

#include <vector>

namespace GF {

// The property values of one level (or a sum of several equipments' current levels).
struct PropertyData {
    std::vector<PropertyLevelData> LevelDatas;

    // Adds every entry of data to the entry with the same id, appending ids not present yet.
    // Entries appended earlier in the same call are matched too, so repeated ids end summed.
    void AddProperty(PropertyData data);

    bool operator==(const PropertyData&) const = default;
};

}  // namespace GF
