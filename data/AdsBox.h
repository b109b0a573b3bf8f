#pragma once

#include "data/AdsBoxReward.h"

#include <vector>

namespace GF {

// One mail-box draw: the rewards of its envelopes.
struct AdsBox {
    std::vector<AdsBoxReward> Rewards;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Rewards", self.Rewards);
    }
};

}  // namespace GF
