#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The animations a skeleton offers: name and length in seconds, in authored order.
struct SkeletonData {
    static constexpr std::string_view kind = "skeleton";
    std::string name;
    std::vector<std::pair<std::string, float>> animations;
};

}  // namespace engine
