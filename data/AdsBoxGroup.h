#pragma once

#include "data/AdsBox.h"

#include <vector>

namespace GF {

// The lucky mail box ("GameData/AdsBox.json").
struct AdsBoxGroup {
    std::vector<AdsBox> Group;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Group", self.Group);
    }
};

}  // namespace GF
