/*
 * A named piece of text, held as two plain strings.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct TextAsset {
    static constexpr std::string_view kind = "text";
    std::string name;
    std::string text;
};

}  // namespace engine
