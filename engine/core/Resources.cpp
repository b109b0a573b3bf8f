/*
 * Splits a resource path into a folder and an asset name, opens the folder as an AssetBundle and
 * loads the asset from it. One-level folders are opened through the bundle manager; the root and
 * deeper folders are cached in a map here. A single shared instance follows the platform's content
 * root.
 */
#include "engine/core/Resources.h"

#include "engine/core/AssetName.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

namespace engine {

namespace {

std::unique_ptr<Resources>& currentResources()
{
    static std::unique_ptr<Resources> resources;
    return resources;
}

}  // namespace

Resources::Resources(std::filesystem::path folder) : m_folder(std::move(folder)), m_manager(m_folder) {}

Resources::~Resources() = default;

std::filesystem::path Resources::folderFor(const std::filesystem::path& contentRoot) { return contentRoot / "Resources"; }

Resources& Resources::current()
{
    auto& resources = currentResources();
    const std::filesystem::path folder = folderFor(Platform::current().contentRoot());
    // Replacing the instance destroys the old one, so a reference kept from an earlier call
    // dangles once the root has changed.
    if (!resources || resources->folder() != folder) resources = std::make_unique<Resources>(folder);
    return *resources;
}

void Resources::resetCurrent() { currentResources().reset(); }

bool Resources::isSafePath(std::string_view path)
{
    // A drive ("C:") would make the path absolute on some systems.
    if (path.find(':') != std::string_view::npos) return false;
    // For "Reward/lion" the first part is "Reward", begin moves to 7 and "lion" is the last part.
    // A trailing slash leaves an empty last part, which is checked as well.
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = path.find('/', begin);
        const std::string_view part = path.substr(begin, slash == std::string_view::npos ? slash : slash - begin);
        if (part == "." || !AssetName::isSafe(part)) return false;
        if (slash == std::string_view::npos) return true;
        begin = slash + 1;
    }
}

AssetBundle* Resources::openFolder(const std::string& relative)
{
    const std::filesystem::path dir = relative.empty() ? m_folder : m_folder / relative;
    // With an error_code a failed lookup counts as no folder instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return nullptr;
    if (!relative.empty() && relative.find('/') == std::string::npos) return m_manager.open(relative);
    auto it = m_otherFolders.find(relative);
    if (it == m_otherFolders.end())
        it = m_otherFolders.emplace(relative, std::make_unique<AssetBundle>(m_manager, relative, dir)).first;
    return it->second.get();
}

std::shared_ptr<const void> Resources::loadAny(std::string_view kind, std::string_view path)
{
    if (!isSafePath(path)) {
        Log::warning(fmt::format("resources: refused path '{}'", path));
        return nullptr;
    }
    // Split at the last slash: "A/B/c" gives folder "A/B" and name "c". Without a slash the folder
    // is empty, which openFolder reads as the root.
    const std::size_t slash = path.rfind('/');
    const std::string relative(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash));
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    AssetBundle* folder = openFolder(relative);
    if (!folder || !folder->contains(kind, name)) {
        Log::warning(fmt::format("resources: no {} at '{}' in {}", kind, path, m_folder.string()));
        return nullptr;
    }
    return folder->loadAny(kind, name);
}

}  // namespace engine
