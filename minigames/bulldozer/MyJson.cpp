/*
 * Loads the tool catalogue and the level files from the shipped content. Init belongs before
 * ReadLevel, which takes its footprints from config; with an empty catalogue a level still loads,
 * but its placements get no extra cells.
 */
#include "minigames/bulldozer/MyJson.h"

#include "engine/platform/Platform.h"
#include "framework/client/MyDebug.h"

namespace TuiTu {

bool MyJson::Init()
{
    std::string error;
    std::optional<ConfigData> read = ConfigData::Parse(ReadFromStreamAssets(kCatalogueFile), &error);
    if (!read) {
        MyDebug::LogError(std::string("bulldozer tool catalogue ") + kCatalogueFile + ": " + error);
        config = ConfigData();
        return false;
    }
    config = std::move(*read);
    return true;
}

std::string MyJson::ReadFromStreamAssets(std::string_view relativePath)
{
    const engine::Platform& platform = engine::Platform::current();
    if (std::optional<std::string> text = platform.readContentText(relativePath)) return std::move(*text);
    MyDebug::LogError("error : " + (platform.contentRoot() / std::string(relativePath)).string());
    return {};
}

std::optional<MapData> MyJson::ReadLevel(int levelId)
{
    const std::string path = MapData::PathOf(levelId);
    std::string error;
    // A file that cannot be read arrives here as empty text, which Parse refuses, so it is logged
    // twice: first with its full path, then with the level's relative path and the reason.
    std::optional<MapData> level = MapData::Parse(ReadFromStreamAssets(path), config, &error);
    if (!level) MyDebug::LogError("bulldozer level " + path + ": " + error);
    return level;
}

}  // namespace TuiTu
