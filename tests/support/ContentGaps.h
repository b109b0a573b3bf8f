#pragma once

#include <string_view>

namespace testsupport {

// Errors the shipped content still logs for parts of the game not built yet. Runs of the real
// content ignore these lines and no others; each goes when its part lands. None is left.
inline bool IsContentGap(std::string_view) { return false; }

}  // namespace testsupport
