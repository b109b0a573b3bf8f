#pragma once

#include "minigames/bulldozer/MapDataOne.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TuiTu {

struct ConfigData;

// A level file ("TuiTuMap/Level_<id>.json"): the face sizes and the placements in file order.
struct MapData {
    int setX = 0;
    int setY = 0;
    int setZ = 0;
    std::vector<MapDataOne> arrToolData;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("setX", self.setX);
        v("setY", self.setY);
        v("setZ", self.setZ);
        v("arrToolData", self.arrToolData);
    }

    // The level's file under the shipped data folder; the id has no leading zeros.
    static std::string PathOf(int levelId) { return "TuiTuMap/Level_" + std::to_string(levelId) + ".json"; }

    // nullopt with the reason for an empty text, broken JSON or a member of the wrong kind.
    // Every placement's extra cells come from the catalogue (none for an id it lacks).
    static std::optional<MapData> Parse(std::string_view text, const ConfigData& catalogue,
                                        std::string* error = nullptr);
};

}  // namespace TuiTu
