/*
 * Builds hire candidates: picks a star rating, draws a model and buffs from the tables, then sets
 * price, sex and name. The order matters, since the buff pool depends on Star, the price on stars
 * and buffs, and the name on the sex read from the model. The tutorial and fixed-star changes
 * clear the old buffs and run the same closing steps, so they also give a new name.
 */
#include "simulation/facility/StaffData.h"

#include "data/DRStaff.h"
#include "data/DRStaffBuff.h"
#include "data/DataManager.h"
#include "engine/platform/Platform.h"
#include "framework/client/MyDebug.h"
#include "simulation/GameManager.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/student/StudentData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace GF {

namespace {

engine::Random& random() { return engine::Platform::current().random(); }
engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Counts as 0 while no GameManager exists.
int SchoolStars() { return GameManager::Instance ? GameManager::Instance->GetStarCount() : 0; }

// Stars by school stars (row) and roll band: r = 1, r = 2..3, r = 4..9, r = 10.
constexpr std::array<std::array<int, 4>, 6> kStarTable{{
    {0, 0, 0, 1},
    {1, 1, 1, 2},
    {1, 1, 2, 3},
    {1, 2, 3, 4},
    {2, 3, 4, 4},
    {4, 4, 4, 4},
}};

}  // namespace

int StaffData::StarForRoll(int schoolStars, int roll)
{
    if (schoolStars < 0 || schoolStars > 5) return 0;
    // At two school stars a roll of 3 falls in band 1 and gives 1 star, while a roll of 10 falls
    // in band 3 and gives 3.
    const int band = roll <= 1 ? 0 : roll <= 3 ? 1 : roll <= 9 ? 2 : 3;
    return kStarTable[static_cast<std::size_t>(schoolStars)][static_cast<std::size_t>(band)];
}

StaffData::StaffData(std::string bid, std::string eid, int Id) : BID(std::move(bid)), EID(std::move(eid))
{
    const int r = random().range(1, 11);
    const int s = SchoolStars();
    // The first matching case wins: without the GUIDE key a candidate has no stars whatever the
    // building, and the fixed 3 stars apply only until FirstBuyCarage is stored.
    if (!prefs().hasKey("GUIDE")) {
        Star = 0;
    } else if (BID == "M1weixiuchang" && !prefs().hasKey("FirstBuyCarage")) {
        Star = 3;
    } else {
        Star = StarForRoll(s, r);
    }
    // Capping Star at the school's own rating also keeps SetPrice from charging diamonds for an
    // over-rated candidate.
    if (Star > s && prefs().getInt("SuperStaff", 0) == 1) Star = s;
    AddBuff(Id);
    Finish();
}

const DRStaff* StaffData::Row(int Id)
{
    const DRStaff* row = SchoolTables::ById<DRStaff>(Id);
    if (!row) MyDebug::LogError(fmt::format("Staff row {} missing", Id));
    return row;
}

void StaffData::TakeModel(const DRStaff& row)
{
    // A row without model names leaves ObjName as it was, so a re-rolled candidate keeps its
    // model.
    if (!row.Name().empty()) {
        ObjName = row.Name()[static_cast<std::size_t>(random().range(0, static_cast<int>(row.Name().size())))];
    }
    Type = row.Type();
}

Buff StaffData::MakeBuff(int buffId, float value) const
{
    Buff buff;
    buff.Id = buffId;
    buff.Value = value;
    const DRStaffBuff* row = SchoolTables::ById<DRStaffBuff>(buffId);
    const std::string text = row ? SchoolTables::Text(row->Des()) : std::string();
    // A value of 12.34 shows as +12.3%; a negative one brings its own minus sign.
    buff.Des = fmt::format("{}   <color=#35ba16><size=28>{}{:.1f}%</size></color>", text, value > 0.f ? "+" : "", value);
    return buff;
}

void StaffData::AddBuff(int Id)
{
    const DRStaff* row = Row(Id);
    if (!row) return;
    TakeModel(*row);
    if (Star < 0 || Star >= DRStaff::StarGrades) return;  // no pool, no buffs
    const StaffBuff& plan = row->StarProperty(Star);
    if (plan.BuffsId.empty()) return;
    for (int n = 0; n < plan.BuffCount; ++n) {
        int id = 0;
        // The validator keeps each pool at least as large as its count; the bound only
        // stops a broken table from spinning.
        for (int draw = 0; draw < MaxBuffDraws; ++draw) {
            id = plan.BuffsId[static_cast<std::size_t>(random().range(0, static_cast<int>(plan.BuffsId.size())))];
            if (std::none_of(Buffs.begin(), Buffs.end(), [id](const Buff& b) { return b.Id == id; })) break;
        }
        const DRStaffBuff* buffRow = SchoolTables::ById<DRStaffBuff>(id);
        const std::vector<float>* range = buffRow ? &buffRow->StarValue(Star) : nullptr;
        // A missing buff row or a range with fewer than two numbers gives a buff of value 0.
        const float value = range && range->size() >= 2 ? random().range((*range)[0], (*range)[1]) : 0.f;
        Buffs.push_back(MakeBuff(id, value));
    }
}

void StaffData::AddBuff(int buffId, bool isMax, int Id)
{
    const DRStaff* row = Row(Id);
    if (!row) return;
    TakeModel(*row);
    const DRStaffBuff* buffRow = SchoolTables::ById<DRStaffBuff>(buffId);
    const std::vector<float>* range = buffRow ? &buffRow->Star0Value() : nullptr;
    float value = 0.f;
    // The range is the zero-star one whatever Star is.
    if (range && range->size() >= 2) value = isMax ? (*range)[1] : random().range((*range)[0], (*range)[1]);
    Buffs.push_back(MakeBuff(buffId, value));
}

void StaffData::Change2Guide(int Id, int i)
{
    Buffs.clear();
    Star = 0;
    AddBuff(18, i == 0, Id);
    Finish();
}

void StaffData::Change2Free(int Id, int star)
{
    Buffs.clear();
    Star = star;
    AddBuff(Id);
    Finish();
}

void StaffData::SetPrice()
{
    float sum = 0.f;
    for (const Buff& b : Buffs) sum += std::fabs(b.Value);
    // Buffs of 20 and -30 at 2 stars: 50 / 100 * 10 + 1 = 6, times 200 is 1200, plus 200 for the
    // stars makes 1400.
    Cost = static_cast<int>((sum / 100.f * 10.f + 1.f) * 200.f + static_cast<float>(Star) * 100.f);
    // A candidate priced again starts from money: a money price never charges diamonds.
    CostType = 0;
    // A 4-star candidate at a 3-star school costs 4 * 50 + 50 = 250 diamonds.
    if (Star > SchoolStars()) {
        Cost = Star * 50 + 50;
        CostType = 1;
    } else if (Star == 5) {
        Cost = 300;
        CostType = 1;
    }
}

void StaffData::Finish()
{
    SetPrice();
    // A negative result counts as 0, and Sex must be set before the name is chosen by it.
    Sex = std::max(StudentData::SexOf(ObjName), 0);
    Name = DataManager::Instance().GetNpcName(Sex);
}

}  // namespace GF
