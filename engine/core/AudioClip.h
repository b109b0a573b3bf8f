/*
 * Plain record of a sound's name and length; kind selects its file suffix and parser.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    static constexpr std::string_view kind = "clip";
    std::string name;
    float length = 0;  // seconds
};

}  // namespace engine
