#pragma once

#include "engine/core/Math.h"

#include <map>
#include <optional>

namespace TuiTu {

struct MapData;

// What a face of a level asks: the plates to paint and the bulldozer's start cell, if any.
struct MianData {
    int needPaintCount = 0;
    std::optional<engine::Vector2> huaKuaiP;

    // The face of a cell: 0 front (x < setX, y >= setY), 1 right, 2 back, 3 left.
    static int FaceOf(int x, int y, int setX, int setY);
    // One record per face that holds a placement, in the level's own count: a face's plates
    // less every cell of every tool on it (overlapping or off the board alike); the last start
    // marker on a face gives its start cell and lowers nothing.
    static std::map<int, MianData> ForLevel(const MapData& level, int startMarkerId);
};

}  // namespace TuiTu
