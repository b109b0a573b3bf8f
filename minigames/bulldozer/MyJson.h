#pragma once

#include "minigames/bulldozer/ConfigData.h"
#include "minigames/bulldozer/MapData.h"

#include <optional>
#include <string>
#include <string_view>

namespace TuiTu {

// The puzzle's shipped files: the tool catalogue "myJson.json" and the level files.
class MyJson {
public:
    static constexpr const char* kCatalogueFile = "myJson.json";

    // The catalogue as the rules object keeps it; empty (no tools) when it cannot be read.
    static inline ConfigData config;

    // Reads the catalogue into config; false (logged) when it cannot be read or parsed.
    static bool Init();
    // The whole text of a shipped file under the content folder; empty (logged as
    // "error : " and the path) when it cannot be read.
    static std::string ReadFromStreamAssets(std::string_view relativePath);
    // Level levelId with its footprints from config; nullopt (logged) for a missing, empty or
    // broken file: the board then stays empty.
    static std::optional<MapData> ReadLevel(int levelId);
};

}  // namespace TuiTu
