#pragma once

#include "data/PropertyData.h"

#include <vector>

namespace GF {

// Property values per level of an equipment kind: Propertys[k] holds level k + 1.
struct EquipmentPropertyData {
    std::vector<PropertyData> Propertys;

    bool operator==(const EquipmentPropertyData&) const = default;
};

}  // namespace GF
