#pragma once

#include <string_view>

namespace testsupport {

// Errors the shipped content still logs for parts of the game not built yet. Runs of the real
// content ignore these lines and no others; each goes when its part lands.
inline bool IsContentGap(std::string_view line)
{
    // The tutorial's panel comes with the tutorial: the game asks for it on facility guides.
    return line.find("panel template 'UIGuide' not found") != std::string_view::npos;
}

}  // namespace testsupport
