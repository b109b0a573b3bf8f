#pragma once

#include <string>
#include <string_view>

namespace GF {

// Asset names of the shipped text assets.
class AssetUtility {
public:
    // "Assets/GameMain/Configs/<name>.txt"
    static std::string GetConfigAsset(std::string_view assetName);
    // "Assets/GameMain/DataTables/<name>.txt"
    static std::string GetDataTableAsset(std::string_view assetName);
};

}  // namespace GF
