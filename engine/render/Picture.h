#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A shipped picture in memory: straight (not premultiplied) 0xAARRGGBB pixels, row by row
// from the top.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace engine
