#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

// A label's text as characters to draw, each with the colour and size its markup gives:
// <color=#rrggbb[aa]> or <color=red>, <size=N>, <b>, <i> and their closing tags. Bold and
// italic are taken out but not drawn differently. Anything else, a tag left open or an
// unknown tag, stays text, as the player would see it.
class RichText {
public:
    struct Character {
        char32_t code;
        Color colour;
        int size;
    };

    static std::vector<Character> parse(std::string_view text, bool rich, Color colour, int size);

    // One UTF-8 code point at `at`, moving `at` past it; a broken sequence reads as U+FFFD.
    static char32_t decode(std::string_view text, std::size_t& at);
};

}  // namespace engine
