#pragma once

namespace GF {

// One property value of one equipment level: property id and its value.
struct PropertyLevelData {
    int Index = 0;
    int Value = 0;

    PropertyLevelData() = default;
    PropertyLevelData(int index, int value) : Index(index), Value(value) {}

    bool operator==(const PropertyLevelData&) const = default;
};

}  // namespace GF
