#pragma once

#include <string>

namespace GF {

// One equipment object of a building: its kind, slot index and level when none is saved.
struct DefaultEquipmentData {
    std::string Id;
    int Index = 0;
    int Level = 0;

    DefaultEquipmentData() = default;
    DefaultEquipmentData(std::string id, int index, int level) : Id(std::move(id)), Index(index), Level(level) {}

    bool operator==(const DefaultEquipmentData&) const = default;
};

}  // namespace GF
