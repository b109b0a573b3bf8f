#pragma once

namespace GF {

// A level's price: Type 1 money, 2 diamonds, anything else free.
struct Cost {
    int Type = 0;
    int Value = 0;

    Cost() = default;
    Cost(int type, int value) : Type(type), Value(value) {}
    bool operator==(const Cost&) const = default;
};

}  // namespace GF
