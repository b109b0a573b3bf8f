/*
 * Keeps one shared manager that opens asset bundles by name and remembers the open ones. Init
 * picks the folder and creates the engine's bundle manager; LoadAssetBundle then opens the base
 * bundle first, answers known names from _dicAB and leaves the rest to Open.
 */
#include "framework/assets/AssetManager.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/platform/Platform.h"

#include <stdexcept>

namespace {

constexpr std::string_view kBaseAsset = AssetManager::BaseAsset;

std::unique_ptr<AssetManager>& instanceSlot()
{
    static std::unique_ptr<AssetManager> instance;
    return instance;
}

}  // namespace

AssetManager& AssetManager::Instance()
{
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<AssetManager>();
    return *slot;
}

void AssetManager::ResetForTests() { instanceSlot().reset(); }

AssetManager::AssetManager() = default;
AssetManager::~AssetManager() = default;

void AssetManager::Init()
{
    _isRelease = true;
    // Headless builds run as the "other platform" of the game: bundles sit in the shipped
    // data folder rather than inside an application package.
    const std::filesystem::path folder =
        engine::AssetBundleManager::bundleRootFor(engine::Platform::current().contentRoot());
    std::string root = folder.generic_string();
    if (!root.ends_with('/')) root += '/';
    // A repeated call for the same folder keeps the open bundles, so references handed out earlier
    // stay usable.
    if (root == _assetPathRoot && m_bundles) return;
    _assetPathRoot = std::move(root);
    // These plain pointers came from the old bundle manager, so they are cleared before it is
    // replaced.
    _baseAsset = nullptr;
    _dicAB.clear();
    m_bundles = std::make_unique<engine::AssetBundleManager>(folder);
}

engine::AssetBundle& AssetManager::Open(std::string_view packageName)
{
    if (!m_bundles) throw std::runtime_error("asset bundle '" + std::string(packageName) + "' requested before Init");
    engine::AssetBundle* bundle = m_bundles->open(packageName);
    if (!bundle)
        throw std::runtime_error("asset bundle '" + std::string(packageName) + "' cannot be opened from " + _assetPathRoot);
    // Recorded only after a successful open, so a failed name is not listed and the next request
    // tries it again.
    _dicAB.emplace_back(bundle, std::string(packageName));
    return *bundle;
}

engine::AssetBundle& AssetManager::LoadAssetBundle(std::string_view packageName)
{
    // If the base bundle fails to open, this throws before the requested one is tried.
    if (!_baseAsset) _baseAsset = &Open(kBaseAsset);
    if (packageName == kBaseAsset) return *_baseAsset;
    for (const auto& [bundle, name] : _dicAB)
        if (name == packageName) return *bundle;
    return Open(packageName);
}

std::vector<std::string> AssetManager::OpenBundles() const
{
    std::vector<std::string> names;
    names.reserve(_dicAB.size());
    for (const auto& entry : _dicAB) names.push_back(entry.second);
    return names;
}
