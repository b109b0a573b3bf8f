#include "data/validation/AssetBundleCheck.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/AssetBundleManager.h"
#include "engine/core/ContentError.h"
#include "engine/platform/LogCapture.h"
#include "framework/assets/AssetManager.h"
#include "framework/procedures/GameLauncher.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace GF {

AssetBundleCheck::AssetBundleCheck(std::filesystem::path contentRoot, ContentProblems& problems)
    : m_root(std::move(contentRoot)), m_problems(problems)
{
}

int AssetBundleCheck::CheckAll()
{
    GameLauncher::RegisterGameTypes();
    const std::filesystem::path bundleRoot = engine::AssetBundleManager::bundleRootFor(m_root);
    std::error_code error;
    if (!std::filesystem::is_directory(bundleRoot / std::string(AssetManager::BaseAsset), error)) {
        Add(bundleRoot / std::string(AssetManager::BaseAsset), "",
            "missing; the game opens this bundle before any asset it loads");
    }
    std::vector<std::string> bundles;
    for (const auto& entry : std::filesystem::directory_iterator(bundleRoot, error)) {
        if (entry.is_directory(error)) bundles.push_back(entry.path().filename().string());
    }
    std::sort(bundles.begin(), bundles.end());
    // One manager for all, as in the game: a template may name assets of other bundles.
    engine::AssetBundleManager manager(bundleRoot);
    for (const std::string& bundle : bundles) CheckBundle(manager, bundle);
    return static_cast<int>(bundles.size());
}

void AssetBundleCheck::CheckBundle(engine::AssetBundleManager& manager, const std::string& bundle)
{
    engine::AssetBundle* opened = nullptr;
    {
        engine::LogCapture log;
        opened = manager.open(bundle);
        if (opened == nullptr) {
            // An unsafe folder name: the game could never open it.
            Add(manager.root() / bundle, "", "the game cannot open this bundle");
            return;
        }
    }
    for (std::string_view kind : engine::AssetBundle::kinds()) {
        for (const std::string& asset : opened->assetNames(kind)) {
            const std::filesystem::path file =
                opened->folder() / (asset + std::string(engine::AssetBundle::fileSuffix(kind)));
            // What the engine only warns about in play (a reference that names nothing, a
            // bundle that is not there) is a fault of the content all the same.
            engine::LogCapture log;
            try {
                opened->loadAny(kind, asset);
            } catch (const engine::ContentError& e) {
                const std::string location =
                    e.line() > 0 ? "line " + std::to_string(e.line()) + ", column " + std::to_string(e.column()) : "";
                Add(e.file(), location, e.detail());
            }
            // A line that starts with a file of the bundles (a nested template's, say) is that
            // file's problem; anything else belongs to the asset being loaded.
            const std::string bundleRoot = manager.root().string();
            for (const auto& [level, line] : log.lines()) {
                if (level != engine::LogLevel::Warning && level != engine::LogLevel::Error) continue;
                const std::size_t split = line.starts_with(bundleRoot) ? line.find(": ") : std::string::npos;
                if (split == std::string::npos)
                    Add(file, "", line);
                else
                    Add(line.substr(0, split), "", line.substr(split + 2));
            }
        }
    }
}

void AssetBundleCheck::Add(const std::filesystem::path& file, std::string location, std::string message)
{
    const std::string relative = file.lexically_relative(m_root).generic_string();
    const std::string name = relative.empty() || relative.starts_with("..") ? file.generic_string() : relative;
    const std::string key = name + "\n" + location + "\n" + message;
    if (!m_seen.insert(key).second) return;
    m_problems.Add(name, std::move(location), std::move(message));
}

}  // namespace GF
