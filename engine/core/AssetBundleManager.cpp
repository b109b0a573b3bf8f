/*
 * Opens asset bundles by name under one root folder and owns them until the manager itself goes.
 * Loads by bundle name pass through open, which reuses an open bundle or else checks the name and
 * folder, and then on to the bundle's own loading. loadReference resolves a name that may leave
 * its bundle out, and a stack of templates being parsed, shared by the bundles of one manager,
 * exposes a template that contains itself.
 */
#include "engine/core/AssetBundleManager.h"

#include "engine/core/AssetName.h"
#include "engine/core/ContentError.h"
#include "engine/core/Template.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::unique_ptr<AssetBundleManager>& currentManager()
{
    static std::unique_ptr<AssetBundleManager> manager;
    return manager;
}

}  // namespace

AssetBundleManager::AssetBundleManager(std::filesystem::path bundleRoot) : m_root(std::move(bundleRoot)) {}

AssetBundleManager::~AssetBundleManager() = default;

std::filesystem::path AssetBundleManager::bundleRootFor(const std::filesystem::path& contentRoot)
{
    return contentRoot / "AssetBundle" / "Android";
}

AssetBundleManager& AssetBundleManager::current()
{
    auto& manager = currentManager();
    const std::filesystem::path root = bundleRootFor(Platform::current().contentRoot());
    // The root is compared on every call. Replacing the manager destroys its bundles, so
    // AssetBundle pointers taken from the old one must not be kept across a root change.
    if (!manager || manager->root() != root) manager = std::make_unique<AssetBundleManager>(root);
    return *manager;
}

void AssetBundleManager::resetCurrent() { currentManager().reset(); }

AssetBundle* AssetBundleManager::find(std::string_view bundle) const
{
    auto it = m_bundles.find(bundle);
    return it == m_bundles.end() ? nullptr : it->second.get();
}

AssetBundle* AssetBundleManager::open(std::string_view bundle)
{
    if (AssetBundle* b = find(bundle)) return b;
    if (!AssetName::isSafe(bundle)) {
        Log::warning(fmt::format("refused unsafe asset bundle name '{}'", bundle));
        return nullptr;
    }
    const std::filesystem::path folder = m_root / std::string(bundle);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::error(fmt::format("asset bundle '{}' not found in {}", bundle, m_root.string()));
        return nullptr;
    }
    auto owned = std::make_unique<AssetBundle>(*this, std::string(bundle), folder);
    AssetBundle* b = owned.get();
    m_bundles.emplace(std::string(bundle), std::move(owned));
    m_openOrder.emplace_back(bundle);
    return b;
}

std::shared_ptr<const Template> AssetBundleManager::loadTemplate(std::string_view bundle, std::string_view name)
{
    // load uses Template::kind, so it is instantiated here, where Template is a complete type; the
    // manager's header only declares it.
    return load<Template>(bundle, name);
}

std::shared_ptr<const void> AssetBundleManager::loadReference(std::string_view kind, std::string_view reference,
                                                              const AssetBundle* context)
{
    const auto parts = AssetName::split(reference);
    if (!parts) {
        Log::warning(fmt::format("refused unsafe asset name '{}'", reference));
        return nullptr;
    }
    // "ui/button" opens ui if need be; plain "button" looks up the context's name among the
    // bundles already open in this manager, and yields null if it is not there.
    AssetBundle* bundle = nullptr;
    if (!parts->bundle.empty())
        bundle = open(parts->bundle);
    else if (context)
        bundle = find(context->name());
    if (!bundle) return nullptr;
    return bundle->loadAny(kind, parts->asset);
}

void AssetBundleManager::beginTemplate(const std::string& key, const std::string& file)
{
    // With a/x being parsed and a/y nested in it, a further a/x is found here and the error shows
    // a/x > a/y > a/x.
    if (std::find(m_templatesInProgress.begin(), m_templatesInProgress.end(), key) != m_templatesInProgress.end()) {
        std::string chain;
        for (const std::string& k : m_templatesInProgress) chain += k + " > ";
        throw ContentError(file, "template nests itself: " + chain + key);
    }
    m_templatesInProgress.push_back(key);
}

// Must pair with a beginTemplate that returned; pop_back on an empty vector is undefined.
void AssetBundleManager::endTemplate() { m_templatesInProgress.pop_back(); }

}  // namespace engine
