#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace TuiTu {

// The cells a tool covers besides its own, by the catalogue's occupy code: "2-h" reaches one
// cell to the left, "2" one down, "6" and "8" are two columns to the right by three or four
// rows downward; any other code is a single cell.
class Footprint {
public:
    static std::vector<engine::Vector2> ExtraCells(std::string_view occupy);
};

}  // namespace TuiTu
