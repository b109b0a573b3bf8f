#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

// Headless sprite: nothing is drawn, so a size and a tint are all it carries.
struct Sprite {
    static constexpr std::string_view kind = "sprite";
    std::string name;
    Vector2 size;
    Color color;
};

}  // namespace engine
