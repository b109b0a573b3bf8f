#pragma once

#include <string>

namespace TuiTu {

// One tool of the catalogue: what a level may place on the board, by id.
struct ToolEntry {
    int id = 0;
    std::string name;
    std::string model;  // the tool's template in the "tuitu" bundle; placed tools are pooled by it
    std::string img;
    int zIndex = 0;
    bool hasDirection = false;
    std::string occupy;  // footprint code (Footprint)
    bool hasCount = false;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("id", self.id);
        v("name", self.name);
        v("model", self.model);
        v("img", self.img);
        v("zIndex", self.zIndex);
        v("hasDirection", self.hasDirection);
        v("occupy", self.occupy);
        v("hasCount", self.hasCount);
    }
};

}  // namespace TuiTu
