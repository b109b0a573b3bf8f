#pragma once

#include "engine/core/AssetBundle.h"
#include "engine/core/AssetBundleManager.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The built-in resources folder: assets shipped with the game and loaded by a path such
// as "Reward/lion", which names <folder>/Reward/lion<kind suffix> in the same formats as
// bundles (see AssetBundle). Each folder is listed once, when first used, and its assets
// are cached. A path that could leave the folder ("..", an absolute or drive path, a
// backslash, an empty part) is refused; a refused or missing path gives null and a log line.
//
// A template here names other assets as bundles do, with the resources folder as the
// bundle root: "Reward/lion" is the resource, and a bare name is looked up in the
// template's own folder when that folder is one level deep.
class Resources {
public:
    explicit Resources(std::filesystem::path folder);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // <contentRoot>/Resources
    static std::filesystem::path folderFor(const std::filesystem::path& contentRoot);
    // The resources of the current platform's content root; made again (caches dropped)
    // when that root changes or after resetCurrent().
    static Resources& current();
    static void resetCurrent();

    const std::filesystem::path& folder() const { return m_folder; }

    template <class A>
    std::shared_ptr<const A> load(std::string_view path)
    {
        return std::static_pointer_cast<const A>(loadAny(A::kind, path));
    }
    std::shared_ptr<const void> loadAny(std::string_view kind, std::string_view path);

    // Relative, '/'-separated, every part a safe asset name.
    static bool isSafePath(std::string_view path);

private:
    AssetBundle* openFolder(const std::string& relative);

    std::filesystem::path m_folder;
    AssetBundleManager m_manager;  // one-level folders, so templates resolve their references
    std::map<std::string, std::unique_ptr<AssetBundle>, std::less<>> m_otherFolders;  // the root and deeper ones
};

}  // namespace engine
