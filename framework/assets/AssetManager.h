#pragma once

#include "engine/core/AssetBundle.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AssetBundleManager;
}

// Loads named assets from the shipped asset bundles. Each bundle opens on first use, after
// "baseasset", and stays open for the run. Bundle and asset names are names only: anything
// that could step out of the bundle folder is refused by the engine before a path is built.
class AssetManager {
public:
    // Opened before any other bundle; the game cannot load an asset without it.
    static constexpr std::string_view BaseAsset = "baseasset";

    // The one manager, made on first use.
    static AssetManager& Instance();

    AssetManager();
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Chooses the bundle folder of the platform: here the shipped-data folder's
    // "AssetBundle/Android/". Called once by the client before any asset is loaded. Bundles
    // opened from another folder before are dropped.
    void Init();

    // The asset of that name and type; null when the bundle holds none, and for every
    // request before Init. A bundle that cannot be opened throws std::runtime_error.
    template <class T>
    std::shared_ptr<const T> LoadAsset(std::string_view packageName, std::string_view assetName)
    {
        if (!_isRelease) return nullptr;
        return LoadAssetBundle(packageName).load<T>(assetName);
    }

    // The open bundle, opened now when needed ("baseasset" always first). A bundle that
    // cannot be opened (missing, unsafe name, or before Init) throws std::runtime_error.
    engine::AssetBundle& LoadAssetBundle(std::string_view packageName);

    bool IsRelease() const { return _isRelease; }
    // The bundle folder, ending with "/"; empty before Init.
    const std::string& AssetPathRoot() const { return _assetPathRoot; }
    // Names of the open bundles in the order they were opened.
    std::vector<std::string> OpenBundles() const;

    // Back to the state before Init, every bundle dropped, for tests that start again.
    static void ResetForTests();

private:
    engine::AssetBundle& Open(std::string_view packageName);

    bool _isRelease = false;
    std::string _assetPathRoot;
    engine::AssetBundle* _baseAsset = nullptr;
    std::vector<std::pair<engine::AssetBundle*, std::string>> _dicAB;
    std::unique_ptr<engine::AssetBundleManager> m_bundles;
};
