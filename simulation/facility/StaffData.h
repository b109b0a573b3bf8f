#pragma once

#include "simulation/facility/Buff.h"

#include <string>
#include <vector>

namespace GF {

class DRStaff;

// A hire or hire candidate: stars, model, name, post, price and buffs. Stored as JSON under
// the equipment's GUID + "CurStaff".
struct StaffData {
    int Star = 0;
    int Sex = 0;
    std::string ObjName;
    std::vector<Buff> Buffs;
    std::string Name;
    std::string Type;
    int Cost = 0;
    int CostType = 0;  // 0 money, 1 diamonds
    std::string BID = "0";
    std::string EID = "0";

    // For the JSON reader.
    StaffData() = default;
    // A new candidate for equipment EID of building BID, from "Staff" row Id.
    StaffData(std::string BID, std::string EID, int Id);

    // Rolls model, type and the star's buffs from "Staff" row Id.
    void AddBuff(int Id);
    // Model and type from row Id, and the single buff buffId (at its best value when isMax).
    void AddBuff(int buffId, bool isMax, int Id);
    // A tutorial candidate: no stars, buff 18 (the first one at its best value).
    void Change2Guide(int Id, int i);
    // Re-rolled at a fixed star rating.
    void Change2Free(int Id, int star);

    // The star rating a new candidate gets for a roll r (1..10) at a school of s stars.
    static int StarForRoll(int schoolStars, int roll);
    // Buff picks per star pool before the last draw is taken as it is.
    static constexpr int MaxBuffDraws = 100;

    template <class Self, class V>
    static void Fields(Self& self, V& v)
    {
        v("Star", self.Star);
        v("Sex", self.Sex);
        v("ObjName", self.ObjName);
        v("Buffs", self.Buffs);
        v("Name", self.Name);
        v("Type", self.Type);
        v("Cost", self.Cost);
        v("CostType", self.CostType);
        v("BID", self.BID);
        v("EID", self.EID);
    }

private:
    // Price, sex and a fresh name: the common end of every way of making a candidate.
    void Finish();
    void SetPrice();
    const DRStaff* Row(int Id);
    void TakeModel(const DRStaff& row);
    Buff MakeBuff(int buffId, float value) const;
};

}  // namespace GF
