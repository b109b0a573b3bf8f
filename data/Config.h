/*
 * Keeps the shared game settings with their defaults and lists them once, by JSON key, for a
 * visitor that reads or writes them. The members are plain data with no checks of their own.
 */
#pragma once

#include <string>
#include <vector>

namespace GF {

// Game settings read by many parts of the game ("GameData/Config.json").
struct Config {
    // A default written here holds until a visitor assigns the member.
    int AdsDelay = 3;
    int FiveStaff = 3;
    bool GodManTips = true;
    bool ShowAllAdsPosition = false;
    bool ButtonNeedGray = false;
    int TuhaoInterval = 120;
    // The lists start empty, so code that indexes them depends on the configuration having been
    // loaded with enough entries.
    std::vector<int> MiniGameLevelID;
    std::vector<int> ExamScore;
    std::vector<int> ExamParam;
    std::vector<int> DelayAdsParam;
    std::vector<float> Map1Exp;
    std::vector<float> Map2Exp;
    std::vector<float> Map3Exp;
    int ExamTaskDelay = 30;
    std::string MaxSDK;

    // A new setting needs a line here as well as a member, or the visitor never sees it.
    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("AdsDelay", self.AdsDelay);
        v("FiveStaff", self.FiveStaff);
        v("GodManTips", self.GodManTips);
        v("ShowAllAdsPosition", self.ShowAllAdsPosition);
        v("ButtonNeedGray", self.ButtonNeedGray);
        v("TuhaoInterval", self.TuhaoInterval);
        v("MiniGameLevelID", self.MiniGameLevelID);
        v("ExamScore", self.ExamScore);
        v("ExamParam", self.ExamParam);
        v("DelayAdsParam", self.DelayAdsParam);
        v("Map1Exp", self.Map1Exp);
        v("Map2Exp", self.Map2Exp);
        v("Map3Exp", self.Map3Exp);
        v("ExamTaskDelay", self.ExamTaskDelay);
        v("MaxSDK", self.MaxSDK);
    }
};

}  // namespace GF
