/*
 * Checks how job candidates get their stars, buffs and price, and how a hired member's buffs
 * change a value. The candidate tests set the school's star count and a few preferences first,
 * because both steer what the StaffData constructor and the Change2 methods produce. Buffs are
 * drawn at random, so those tests check ranges and recompute the price from the buffs drawn.
 */
#include "../FacilityFixture.h"

#include "data/DataManager.h"
#include "simulation/facility/Staff.h"
#include "simulation/facility/StaffData.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

// The same roll is worth more at a better school: 10 gives 1 star at a school of 0 and 4 at a
// school of 3. A school count of 6 is outside the table and gives 0.
TEST(StaffStars, ByRollAndSchoolStars)
{
    struct Case {
        int school;
        int roll;
        int star;
    };
    for (const Case& c : {Case{0, 10, 1}, Case{0, 9, 0}, Case{1, 1, 1}, Case{1, 10, 2}, Case{2, 4, 2}, Case{3, 2, 2},
                          Case{3, 10, 4}, Case{4, 1, 2}, Case{4, 3, 3}, Case{4, 10, 4}, Case{5, 1, 4}, Case{5, 10, 4},
                          Case{6, 10, 0}})
        EXPECT_EQ(GF::StaffData::StarForRoll(c.school, c.roll), c.star) << c.school << " stars, roll " << c.roll;
}

class StaffDataTest : public FacilityTest {
protected:
    // With GUIDE set, candidates are ordinary ones; deleting it brings back the tutorial kind.
    StaffDataTest() { prefs().setInt("GUIDE", 1); }
};

TEST_F(StaffDataTest, CandidatesArePricedByBuffsOrInDiamondsAboveTheSchool)
{
    manager->SetStarCount(3);
    // 2 stars at a 3-star school are priced in money (the formula: PriceFollowsTheBuffSum).
    GF::StaffData two("M1baomingchu", "Desk0", 1);
    two.Change2Free(1, 2);
    EXPECT_EQ(two.Star, 2);
    EXPECT_EQ(two.CostType, 0);
    // The same stars at a 1-star school cost 150 diamonds, and back at 3 stars money again.
    manager->SetStarCount(1);
    two.Change2Free(1, 2);
    EXPECT_EQ(two.Cost, 150);
    EXPECT_EQ(two.CostType, 1);
    manager->SetStarCount(3);
    two.Change2Free(1, 2);
    EXPECT_EQ(two.CostType, 0);

    // Five stars cost diamonds even when the school has five itself.
    manager->SetStarCount(5);
    GF::StaffData five("M1baomingchu", "Desk0", 1);
    five.Change2Free(1, 5);
    EXPECT_EQ(five.Cost, 300);
    EXPECT_EQ(five.CostType, 1);
}

// Buffs adding up to 20 cost (20 / 100 x 10 + 1) x 200 + 200 = 800. The draw is repeated 20 times
// because one could meet the ranges by luck.
TEST_F(StaffDataTest, PriceFollowsTheBuffSum)
{
    manager->SetStarCount(3);
    for (int i = 0; i < 20; ++i) {
        GF::StaffData c("M1baomingchu", "Desk0", 1);
        c.Change2Free(1, 2);
        float sum = 0.f;
        for (const GF::Buff& b : c.Buffs) sum += std::fabs(b.Value);
        EXPECT_EQ(c.Cost, static_cast<int>((sum / 100.f * 10.f + 1.f) * 200.f + 200.f));
        ASSERT_EQ(c.Buffs.size(), 2u);
        EXPECT_NE(c.Buffs[0].Id, c.Buffs[1].Id);
        for (const GF::Buff& b : c.Buffs) {
            EXPECT_GE(b.Value, 7.f);  // star 2 ranges of buffs 18 and 19
            EXPECT_LE(b.Value, 12.f);
        }
    }
}

TEST_F(StaffDataTest, TheFirstGarageHireHasThreeStarsUnlessTheBatchHoldsItDown)
{
    manager->SetStarCount(1);
    GF::StaffData garage("M1weixiuchang", "Lift0", 1);
    EXPECT_EQ(garage.Star, 3);
    EXPECT_EQ(garage.Cost, 200);
    EXPECT_EQ(garage.CostType, 1);
    // With this preference set, the garage candidate follows the one-star school and is priced in
    // money again.
    prefs().setInt("SuperStaff", 1);
    GF::StaffData held("M1weixiuchang", "Lift0", 1);
    EXPECT_EQ(held.Star, 1);
    EXPECT_EQ(held.CostType, 0);
    prefs().setInt("FirstBuyCarage", 1);
    prefs().deleteKey("GUIDE");
    EXPECT_EQ(GF::StaffData("M1weixiuchang", "Lift0", 1).Star, 0);  // tutorial candidates
}

TEST_F(StaffDataTest, TutorialCandidateGetsBuff18AtItsBestValue)
{
    GF::StaffData c("M1baomingchu", "Desk0", 1);
    c.Change2Guide(1, 0);
    ASSERT_EQ(c.Buffs.size(), 1u);
    EXPECT_EQ(c.Buffs[0].Id, 18);
    EXPECT_FLOAT_EQ(c.Buffs[0].Value, 6.f);
    EXPECT_EQ(c.Buffs[0].Des, "18   <color=#35ba16><size=28>+6.0%</size></color>");
    // About 1.6 x 200 = 320, without the extra 200 of a two-star candidate. The test repeats the
    // single-precision expression so that truncation falls the same way on both sides.
    EXPECT_EQ(c.Cost, static_cast<int>((6.f / 100.f * 10.f + 1.f) * 200.f));
    EXPECT_TRUE(c.ObjName == "qiantai1_1" || c.ObjName == "qiantai2_2");
    EXPECT_EQ(c.Sex, c.ObjName == "qiantai1_1" ? 1 : 2);
    EXPECT_EQ(c.Type, "M1qiantai");
    EXPECT_EQ(c.BID, "M1baomingchu");
}

// The last argument chooses between raising and lowering: a buff of 20 turns 10 into 12 or 8.
// Matching buffs multiply in turn, so two of them give 10 x 1.2 x 1.2 = 14.4 and not 14. An id
// nobody holds leaves the value alone.
TEST(StaffBuffUse, CompoundsEveryMatchingBuff)
{
    GF::Staff staff;
    GF::Buff fast, fee;
    fast.Id = 18;
    fast.Value = 20.f;
    fee.Id = 19;
    fee.Value = 20.f;
    staff.SD.Buffs = {fast, fee};
    EXPECT_FLOAT_EQ(staff.UseBuff(18, 10.f, false), 8.f);
    EXPECT_FLOAT_EQ(staff.UseBuff(19, 10.f, true), 12.f);
    EXPECT_FLOAT_EQ(staff.UseBuff(9, 10.f, true), 10.f);
    staff.SD.Buffs.push_back(fee);
    EXPECT_FLOAT_EQ(staff.UseBuff(19, 10.f, true), 14.4f);
}

}  // namespace
}  // namespace simtest
