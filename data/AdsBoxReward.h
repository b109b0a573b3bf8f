#pragma once

namespace GF {

// One reward of a mail-box envelope draw; Weight is a cumulative threshold.
struct AdsBoxReward {
    int Type = 0;
    float Num = 0.f;
    int Weight = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Type", self.Type);
        v("Num", self.Num);
        v("Weight", self.Weight);
    }
};

}  // namespace GF
