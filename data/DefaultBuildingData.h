#pragma once

#include "data/DefaultEquipmentData.h"

#include <vector>

namespace GF {

// The equipment objects a building row declares, in cell order.
struct DefaultBuildingData {
    std::vector<DefaultEquipmentData> Equipments;

    bool operator==(const DefaultBuildingData&) const = default;
};

}  // namespace GF
