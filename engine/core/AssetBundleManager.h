#pragma once

#include "engine/core/AssetBundle.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Template;

// The open asset bundles of a content folder, by name. Bundles open on first use and stay
// open. Names that could leave the bundle folder are refused (logged, null).
class AssetBundleManager {
public:
    // `bundleRoot` holds one folder per bundle.
    explicit AssetBundleManager(std::filesystem::path bundleRoot);
    ~AssetBundleManager();
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // <contentRoot>/AssetBundle/Android
    static std::filesystem::path bundleRootFor(const std::filesystem::path& contentRoot);
    // The manager for the current platform's content root; made again (caches dropped)
    // when that root changes or after resetCurrent(). Bundles of a dropped manager die.
    static AssetBundleManager& current();
    static void resetCurrent();

    const std::filesystem::path& root() const { return m_root; }

    // The bundle, opened when needed; null (logged) when it is missing or the name unsafe.
    AssetBundle* open(std::string_view bundle);
    // An already open bundle, or null.
    AssetBundle* find(std::string_view bundle) const;
    // Bundle names in the order they were opened.
    const std::vector<std::string>& openOrder() const { return m_openOrder; }

    template <class A>
    std::shared_ptr<const A> load(std::string_view bundle, std::string_view assetName)
    {
        AssetBundle* b = open(bundle);
        return b ? b->load<A>(assetName) : nullptr;
    }
    std::shared_ptr<const Template> loadTemplate(std::string_view bundle, std::string_view name);

    // "bundle/asset", or "asset" in `context` (null context: the name must carry a bundle).
    std::shared_ptr<const void> loadReference(std::string_view kind, std::string_view reference,
                                              const AssetBundle* context);

private:
    friend class AssetBundle;
    // Guards against a template that nests itself, directly or not.
    void beginTemplate(const std::string& key, const std::string& file);
    void endTemplate();

    std::filesystem::path m_root;
    std::map<std::string, std::unique_ptr<AssetBundle>, std::less<>> m_bundles;
    std::vector<std::string> m_openOrder;
    std::vector<std::string> m_templatesInProgress;
};

}  // namespace engine
