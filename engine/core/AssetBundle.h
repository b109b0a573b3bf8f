#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundleManager;

// One bundle folder of named assets, one asset per file "<name><suffix>":
//   .template.json  .sprite.json  .clip.json (audio)  .txt (text)  .material.json
//   .anim.json (animation clip)  .skeleton.json
// The folder is listed once when the bundle opens; only listed files are ever read.
// Loaded assets are cached and shared. A missing asset gives null; a malformed one
// throws ContentError.
class AssetBundle {
public:
    AssetBundle(AssetBundleManager& manager, std::string name, std::filesystem::path folder);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return m_name; }
    const std::filesystem::path& folder() const { return m_folder; }

    template <class A>
    std::shared_ptr<const A> load(std::string_view assetName)
    {
        return std::static_pointer_cast<const A>(loadAny(A::kind, assetName));
    }
    std::shared_ptr<const void> loadAny(std::string_view kind, std::string_view assetName);

    bool contains(std::string_view kind, std::string_view assetName) const;
    // Sorted names of every asset of a kind; of all kinds (without duplicates) when empty.
    std::vector<std::string> assetNames(std::string_view kind = {}) const;

    // The file suffix of a kind; empty for a kind bundles do not hold.
    static std::string_view fileSuffix(std::string_view kind);
    // Every kind a bundle holds, in a fixed order.
    static std::vector<std::string_view> kinds();

private:
    std::shared_ptr<const void> read(std::string_view kind, const std::string& assetName);

    AssetBundleManager& m_manager;
    std::string m_name;
    std::filesystem::path m_folder;
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> m_index;  // by kind
    std::map<std::string, std::map<std::string, std::shared_ptr<const void>, std::less<>>, std::less<>> m_cache;
};

}  // namespace engine
