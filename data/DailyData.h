#pragma once

namespace GF {

// The reward of one day of the seven-day sign-in ("GameData/Daily.json"; entry k is day k).
struct DailyData {
    int IsGet = 0;
    int RewardType = 0;
    float RewardNumber = 0.f;
    int RewardLevel = 0;

    DailyData() = default;
    // The sign-in panel's copy: the reward of dailyData with the collected state of the save.
    DailyData(const DailyData& dailyData, int isGet)
        : IsGet(isGet), RewardType(dailyData.RewardType), RewardNumber(dailyData.RewardNumber),
          RewardLevel(dailyData.RewardLevel)
    {
    }

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("IsGet", self.IsGet);
        v("RewardType", self.RewardType);
        v("RewardNumber", self.RewardNumber);
        v("RewardLevel", self.RewardLevel);
    }
};

}  // namespace GF
