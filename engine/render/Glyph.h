#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One rendered character: coverage bytes (0..255), row by row from the top, placed relative
// to the pen on the baseline.
struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;     // from the pen to the first column
    int top = 0;      // from the baseline up to the first row
    int advance = 0;  // pen step to the next character
    std::vector<std::uint8_t> coverage;
};

}  // namespace engine
