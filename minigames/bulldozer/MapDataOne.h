#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace TuiTu {

// One placement of a level: a tool (or, with the start marker's id, the bulldozer's start) on
// its own cell; arrExtraP is filled at load from the tool's footprint, never read from the file.
struct MapDataOne {
    int id = 0;
    std::vector<engine::Vector2> arrExtraP;
    int x = 0;
    int y = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("id", self.id);
        v("x", self.x);
        v("y", self.y);
    }
};

}  // namespace TuiTu
