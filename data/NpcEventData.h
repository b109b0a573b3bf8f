/*
 * Keeps one NPC event as values and parallel-typed lists of texts and positions, which Fields
 * passes to a visitor under their JSON keys. Nothing here ties the lengths of the lists together.
 */
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace GF {

// An NPC event; loaded and kept ("GameData/NpcEvent.json").
struct NpcEventData {
    std::string EventId;
    std::string BtnIcon;
    std::string DependenyId;
    std::vector<std::string> InfoIcon;
    std::vector<std::string> Title;
    std::vector<std::string> Des;
    std::vector<engine::Vector3> EventPos;
    std::string NpcId;
    std::string NpcAnimName;
    int RewardType = 0;
    float RewardNumber = 0.f;
    float RewardAdsDoubled = 1.f;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("EventId", self.EventId);
        v("BtnIcon", self.BtnIcon);
        // The key has the member's exact spelling; changing the string alone would stop it
        // matching JSON that uses this one.
        v("DependenyId", self.DependenyId);
        v("InfoIcon", self.InfoIcon);
        v("Title", self.Title);
        v("Des", self.Des);
        v("EventPos", self.EventPos);
        v("NpcId", self.NpcId);
        v("NpcAnimName", self.NpcAnimName);
        v("RewardType", self.RewardType);
        v("RewardNumber", self.RewardNumber);
        v("RewardAdsDoubled", self.RewardAdsDoubled);
    }
};

}  // namespace GF
