#pragma once

#include "data/validation/ContentProblems.h"

#include <filesystem>
#include <set>
#include <string>

namespace engine {
class AssetBundleManager;
}

namespace GF {

// Loads every asset of every bundle under AssetBundle/Android/ the way the game does, with
// the game's behaviour types registered, so a template naming an unknown type or field, a
// broken material or a reference that names nothing is found before a player meets it.
class AssetBundleCheck {
public:
    AssetBundleCheck(std::filesystem::path contentRoot, ContentProblems& problems);

    // Returns the number of bundles read.
    int CheckAll();

private:
    void CheckBundle(engine::AssetBundleManager& manager, const std::string& bundle);
    void Add(const std::filesystem::path& file, std::string location, std::string message);

    std::filesystem::path m_root;
    ContentProblems& m_problems;
    std::set<std::string> m_seen;  // a nested template's fault shows once, not per user
};

}  // namespace GF
