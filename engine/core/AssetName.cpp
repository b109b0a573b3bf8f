/*
 * Checks names before they become paths and splits references into views of the caller's string,
 * which must outlive them.
 */
#include "engine/core/AssetName.h"

namespace engine {

bool AssetName::isSafe(std::string_view name)
{
    if (name.empty()) return false;
    // The explicit length 3 keeps the NUL in the set.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

std::optional<AssetName::Reference> AssetName::split(std::string_view reference)
{
    Reference r;
    const auto slash = reference.find('/');
    if (slash == std::string_view::npos) {
        r.asset = reference;
    } else {
        r.bundle = reference.substr(0, slash);
        // Only the first slash splits: "a/b/c" leaves "b/c", which isSafe refuses.
        r.asset = reference.substr(slash + 1);
        if (!isSafe(r.bundle)) return std::nullopt;
    }
    if (!isSafe(r.asset)) return std::nullopt;
    return r;
}

}  // namespace engine
