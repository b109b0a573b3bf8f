/*
 * Keeps one pick-up event as flat values and lets a visitor reach them by JSON key through Fields,
 * without the record knowing any JSON library.
 */
#pragma once

#include <string>

namespace GF {

// A pick-up event; loaded and kept ("GameData/PickEvent.json").
struct PickEventData {
    std::string EventId;
    std::string BtnIcon;
    std::string InfoIcon;
    std::string Title;
    std::string DesGet;
    std::string DesDoubled;
    std::string Des;
    std::string ObjId;
    int RewardType = 0;
    float RewardNumber = 0.f;
    float RewardAdsDoubled = 1.f;

    // A member added above stays invisible to visitors until it gets a line here, since nothing
    // else links members to keys.
    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("EventId", self.EventId);
        v("BtnIcon", self.BtnIcon);
        v("InfoIcon", self.InfoIcon);
        v("Title", self.Title);
        v("DesGet", self.DesGet);
        v("DesDoubled", self.DesDoubled);
        v("Des", self.Des);
        v("ObjId", self.ObjId);
        v("RewardType", self.RewardType);
        v("RewardNumber", self.RewardNumber);
        v("RewardAdsDoubled", self.RewardAdsDoubled);
    }
};

}  // namespace GF
