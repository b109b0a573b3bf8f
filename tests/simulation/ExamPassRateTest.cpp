/*
 * Pins the exam pass rate, a fraction made of a course's property and the buffs of its coaches.
 * The parameterised cases fix the formula on bare numbers, the map test applies it to the fixture
 * school with coaches added by hand, and the last test checks the table that links a subject to
 * its coaches' post.
 */
#include "FacilityFixture.h"

#include "simulation/ExamPassRate.h"
#include "simulation/facility/Staff.h"

#include <gtest/gtest.h>

namespace {

struct FractionCase {
    int property;
    float buffPercent;
    float expected;
};

class ExamPassRateFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(ExamPassRateFraction, FollowsThePropertyAndTheBuffsUpToOne)
{
    const FractionCase c = GetParam();
    EXPECT_NEAR(ExamPassRate::Fraction(c.property, c.buffPercent), c.expected, 1e-5f);
}

// The expected value is p / (p + 80) plus the buffs over 100, held within 0 and 1. For 80 and 12
// that is 80 / 160 + 0.12 = 0.62; for 320 and 40 it is 0.8 + 0.4 = 1.2, cut to 1.
INSTANTIATE_TEST_SUITE_P(Cases, ExamPassRateFraction,
                         ::testing::Values(FractionCase{0, 0.f, 0.f},          // not built, no coach
                                           FractionCase{80, 0.f, 0.5f},        // p = 80 is half
                                           FractionCase{80, 12.f, 0.62f},      // two coaches 5 + 7
                                           FractionCase{0, 5.f, 0.05f},        // a coach alone
                                           FractionCase{320, 40.f, 1.f},       // 0.8 + 0.4 capped
                                           FractionCase{-3, 0.f, 0.f}));       // a broken property

class ExamPassRateMapTest : public simtest::FacilityTest {
protected:
    // Buffs come as a list of id and value pairs, so one coach can hold the same id twice.
    GF::Staff& Coach(GF::Map& map, const std::string& type, std::vector<std::pair<int, float>> buffs)
    {
        GF::Staff& staff = scene().createObject("Coach").addComponent<GF::Staff>();
        staff.SD.Type = type;
        for (const auto& [id, value] : buffs) {
            GF::Buff buff;
            buff.Id = id;
            buff.Value = value;
            staff.SD.Buffs.push_back(buff);
        }
        map.Staffs.emplace_back(&staff);
        return staff;
    }
};

TEST_F(ExamPassRateMapTest, EveryMatchingBuffOfEveryCoachOfTheSubjectsPostCounts)
{
    GF::Map& map = school();
    frames(2);
    course().Unlock();
    frames(2);
    const int p = course().GetProperty(2);
    ASSERT_GT(p, 0) << "the built course has an exam property";
    // Only buffs with id 2 on this post count: 5 + 3 + 7 = 15, the 0.15 added below. The 50 has
    // another id and the 90 another post.
    Coach(map, "keerjiaolian", {{2, 5.f}, {2, 3.f}, {6, 50.f}});
    Coach(map, "keerjiaolian", {{2, 7.f}});
    Coach(map, "keyijiaolian", {{2, 90.f}});  // another post's coach
    const std::array<GF::Building*, 4> buildings{nullptr, &course(), nullptr, nullptr};
    const auto rates = ExamPassRate::Fractions(0, &map, buildings);
    EXPECT_NEAR(rates[1], std::min(1.f, p / (p + 80.f) + 0.15f), 1e-5f);
    EXPECT_EQ(rates[0], 0.f) << "an unbuilt subject with no coach of its own";
    EXPECT_EQ(rates[2], 0.f);

    // The same on map index 1 reads other posts: none of these coaches counts there.
    const auto other = ExamPassRate::Fractions(1, &map, buildings);
    EXPECT_EQ(other[0], 0.f);
    EXPECT_EQ(other[2], 0.f) << "map index 1 has two subjects";
}

TEST(ExamPassRateSubjects, TheMachineCoachesGoByThePostsNamesOfTheStaffData)
{
    const auto& machines = ExamPassRate::Subjects(2);
    EXPECT_EQ(machines[1].coachType, "M3WJJjiaolian");
    EXPECT_EQ(machines[2].coachType, "M3ZTCjiaolian");
    EXPECT_EQ(machines[3].coachType, "M3ZZJjiaolian");
    // An index without a map still returns an entry to read, with a property id of 0.
    EXPECT_EQ(ExamPassRate::Subjects(7)[0].propertyId, 0) << "no map, no subject";
}

}  // namespace
