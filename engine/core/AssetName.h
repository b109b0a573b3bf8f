#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Names of bundles and assets. They become file names, so anything that could step out
// of the bundle folder ("/", "\\", "..", a NUL) is refused before a path is built.
class AssetName {
public:
    static bool isSafe(std::string_view name);

    struct Reference {
        std::string_view bundle;  // empty: the bundle of the file that holds the reference
        std::string_view asset;
    };
    // Splits "bundle/asset" or "asset"; nullopt when either part is unsafe.
    static std::optional<Reference> split(std::string_view reference);
};

}  // namespace engine
