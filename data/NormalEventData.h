/*
 * Keeps one event offer as plain values, with non-zero defaults for its limit, interval,
 * probability and visibility. Fields pairs each member with its JSON key for a visitor.
 */
#pragma once

#include <string>
#include <vector>

namespace GF {

// A side-bar event offer, found by EventId ("GameData/NormalEvent.json").
struct NormalEventData {
    std::string EventId;
    int DailyLimit = 5;
    float EventIntervalTime = 60.f;
    float Probability = 0.5f;
    std::string BtnIcon;
    std::string InfoIcon;
    std::string Title;
    std::string Des;
    int RewardType = 0;
    float RewardNumber = 0.f;
    bool NeedShow = true;
    std::vector<float> Params;

    // The visitor must accept strings, ints, floats, a bool and a float list; being passed by
    // reference, it keeps its state between calls.
    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("EventId", self.EventId);
        v("DailyLimit", self.DailyLimit);
        v("EventIntervalTime", self.EventIntervalTime);
        v("Probability", self.Probability);
        v("BtnIcon", self.BtnIcon);
        v("InfoIcon", self.InfoIcon);
        v("Title", self.Title);
        v("Des", self.Des);
        v("RewardType", self.RewardType);
        v("RewardNumber", self.RewardNumber);
        v("NeedShow", self.NeedShow);
        v("Params", self.Params);
    }
};

}  // namespace GF
