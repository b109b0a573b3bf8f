/*
 * Builds asset names by plain joining, so callers pass no folder or extension: "Scene" gives
 * "Assets/GameMain/DataTables/Scene.txt".
 */
#include "framework/procedures/AssetUtility.h"

namespace GF {

std::string AssetUtility::GetConfigAsset(std::string_view assetName)
{
    return "Assets/GameMain/Configs/" + std::string(assetName) + ".txt";
}

std::string AssetUtility::GetDataTableAsset(std::string_view assetName)
{
    return "Assets/GameMain/DataTables/" + std::string(assetName) + ".txt";
}

}  // namespace GF
