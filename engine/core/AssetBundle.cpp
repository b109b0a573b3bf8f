/*
 * Serves the named assets of one folder. The constructor lists the folder and files each name
 * under the kind its suffix implies; after that, loadAny looks in the cache, then in that index,
 * and calls read for a first load. read passes plain kinds to AssetParser and templates to
 * Template::parse, bracketing the latter with the manager's begin and end calls so that nesting
 * loops are caught. An asset enters the cache once its parse has succeeded.
 */
#include "engine/core/AssetBundle.h"

#include "engine/core/AnimationClip.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/AssetName.h"
#include "engine/core/AssetParser.h"
#include "engine/core/AudioClip.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentJson.h"
#include "engine/core/Material.h"
#include "engine/core/SkeletonData.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/core/TextAsset.h"
#include "engine/platform/Log.h"
#include "engine/platform/TextFile.h"

#include <array>
#include <system_error>
#include <utility>

namespace engine {

namespace {

struct KindSuffix {
    std::string_view kind;
    std::string_view suffix;
};

// kinds() reports the kinds in this order. No suffix here ends with another, so a file name
// matches at most one entry; a new suffix must keep that true.
constexpr std::array<KindSuffix, 7> kSuffixes{{
    {Template::kind, ".template.json"},
    {Sprite::kind, ".sprite.json"},
    {AudioClip::kind, ".clip.json"},
    {TextAsset::kind, ".txt"},
    {Material::kind, ".material.json"},
    {AnimationClip::kind, ".anim.json"},
    {SkeletonData::kind, ".skeleton.json"},
}};

}  // namespace

std::string_view AssetBundle::fileSuffix(std::string_view kind)
{
    for (const KindSuffix& k : kSuffixes)
        if (k.kind == kind) return k.suffix;
    return {};
}

std::vector<std::string_view> AssetBundle::kinds()
{
    std::vector<std::string_view> all;
    for (const KindSuffix& k : kSuffixes) all.push_back(k.kind);
    return all;
}

AssetBundle::AssetBundle(AssetBundleManager& manager, std::string name, std::filesystem::path folder)
    : m_manager(manager), m_name(std::move(name)), m_folder(std::move(folder))
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string file = entry.path().filename().string();
        for (const KindSuffix& k : kSuffixes) {
            // The size test drops a file that is nothing but a suffix, which would give an empty
            // name. From "hero.sprite.json", 12 of 16 characters go and "hero" is indexed as a
            // sprite.
            if (file.size() <= k.suffix.size() || !file.ends_with(k.suffix)) continue;
            std::string asset = file.substr(0, file.size() - k.suffix.size());
            if (AssetName::isSafe(asset)) m_index[std::string(k.kind)].insert(std::move(asset));
            break;
        }
    }
    if (ec) Log::error("asset bundle '" + m_name + "': cannot list " + m_folder.string() + ": " + ec.message());
}

bool AssetBundle::contains(std::string_view kind, std::string_view assetName) const
{
    auto it = m_index.find(kind);
    return it != m_index.end() && it->second.contains(assetName);
}

std::vector<std::string> AssetBundle::assetNames(std::string_view kind) const
{
    std::set<std::string> names;
    for (const auto& [k, assets] : m_index)
        if (kind.empty() || k == kind) names.insert(assets.begin(), assets.end());
    return {names.begin(), names.end()};
}

std::shared_ptr<const void> AssetBundle::loadAny(std::string_view kind, std::string_view assetName)
{
    if (!AssetName::isSafe(assetName)) {
        Log::warning("asset bundle '" + m_name + "': refused unsafe asset name '" + std::string(assetName) + "'");
        return nullptr;
    }
    auto& cache = m_cache[std::string(kind)];
    if (auto it = cache.find(assetName); it != cache.end()) return it->second;
    // A miss is not cached, but the index is fixed at construction, so a file added later stays
    // unknown to this bundle.
    if (!contains(kind, assetName)) {
        Log::debug("asset bundle '" + m_name + "' has no " + std::string(kind) + " '" + std::string(assetName) + "'");
        return nullptr;
    }
    std::string name(assetName);
    auto asset = read(kind, name);
    // Reached only if read did not throw, so a malformed asset is parsed again on the next
    // request.
    m_cache[std::string(kind)].emplace(std::move(name), asset);
    return asset;
}

std::shared_ptr<const void> AssetBundle::read(std::string_view kind, const std::string& assetName)
{
    const std::filesystem::path path = m_folder / (assetName + std::string(fileSuffix(kind)));
    const std::string file = path.string();
    auto text = TextFile::read(path);
    if (!text) throw ContentError(file, "cannot be read");
    if (kind != Template::kind) return AssetParser::parse(kind, *text, assetName, file);

    // Called outside the try: when it throws it has pushed nothing, so endTemplate must not run.
    // The bundle name in the key keeps equal asset names in two bundles apart.
    m_manager.beginTemplate(m_name + "/" + assetName, file);
    try {
        auto t = Template::parse(*text, assetName, file, m_manager, this);
        m_manager.endTemplate();
        return t;
    } catch (...) {
        // Without this pop a failed template would stay on the list, and its next load would be
        // reported as nesting itself.
        m_manager.endTemplate();
        throw;
    }
}

}  // namespace engine
