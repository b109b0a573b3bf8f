#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Named shader properties; renderers copy it and tweens change the copy.
struct Material {
    static constexpr std::string_view kind = "material";
    std::string name;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, Vector2> textureOffsets;
};

}  // namespace engine
