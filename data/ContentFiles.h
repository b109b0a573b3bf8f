/*
 * Gathers the relative paths of the shipped data as compile-time constants, so that loaders need
 * not spell them out. Tables are listed by bare name and turned into a path by TableAsset, while
 * the configuration and the JSON files are stored as full relative paths. The views point at
 * string literals and stay valid for the whole run.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace GF {

// Where the shipped data lives under the content folder (relative paths).
class ContentFiles {
public:
    // The fourteen tables, in the order start-up loads them.
    static constexpr std::array<std::string_view, 14> TableNames = {
        "Scene",    "Building",   "Equipment",    "Staff",       "MapUnlock",   "StaffBuff",   "Map1Task",
        "Map2Task", "Map3Task",   "ExamResult",   "Localization", "Map1BigTask", "Map2BigTask", "Map3BigTask"};

    // "Scene" becomes "Assets/GameMain/DataTables/Scene.txt". The name is not checked against
    // TableNames, so a misspelt one still yields a path.
    static std::string TableAsset(std::string_view tableName)
    {
        return "Assets/GameMain/DataTables/" + std::string(tableName) + ".txt";
    }

    // The one configuration start-up reads before the tables.
    static constexpr std::string_view DefaultConfig = "Assets/GameMain/Configs/DefaultConfig.txt";

    // These already carry their folder and extension and must not go through TableAsset.
    static constexpr std::string_view FindEvent = "GameData/FindEvent.json";
    static constexpr std::string_view ToastData = "GameData/ToastData.json";
    static constexpr std::string_view Daily = "GameData/Daily.json";
    static constexpr std::string_view NormalEvent = "GameData/NormalEvent.json";
    static constexpr std::string_view NpcEvent = "GameData/NpcEvent.json";
    static constexpr std::string_view PickEvent = "GameData/PickEvent.json";
    static constexpr std::string_view AdsParameter = "GameData/AdsParameter.json";
    static constexpr std::string_view LocalNotificationData = "GameData/LocalNotificationData.json";
    static constexpr std::string_view DicName = "GameData/DicName.json";
    static constexpr std::string_view Config = "GameData/Config.json";
    static constexpr std::string_view AdsBox = "GameData/AdsBox.json";
};

}  // namespace GF
