/*
 * Checks the building income formula, the set of buff ids that count towards it, and the parsing
 * of prices, all through static functions that need no scene.
 */
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Figures = GF::Building::EquipmentFigures;

// In the first case the gains add up to 10 + 6 = 16 and the buff of 20 becomes the factor 1.2. The
// sign-in multiplies the result by 1.1. Equipment without a time adds its gain but needs another's
// time to earn, and with no time at all the income is 0.
struct IncomeCase {
    const char* what;
    std::vector<Figures> equipment;
    int capacity;
    int stars;
    bool daily;
    float gain;
};

// GoogleTest finds this by argument lookup and shows the case's name in place of raw bytes.
void PrintTo(const IncomeCase& c, std::ostream* os) { *os << c.what; }

class IncomeFormula : public ::testing::TestWithParam<IncomeCase> {};

TEST_P(IncomeFormula, FollowsTheFormulaInSinglePrecision)
{
    const IncomeCase& c = GetParam();
    EXPECT_FLOAT_EQ(GF::Building::IncomeOf(c.equipment, c.capacity, c.stars, c.daily), c.gain) << c.what;
}

// 1.2 x 16 x 4 x 3 x 1.3 = 299.52 for the two-equipment building below.
INSTANTIATE_TEST_SUITE_P(
    Buildings, IncomeFormula,
    ::testing::Values(IncomeCase{"two equipment, an income buff of 20", {{10, 20, 20.f}, {6, 10, 0.f}}, 30, 2, false, 299.52f},
                      IncomeCase{"the same with the second-day sign-in", {{10, 20, 20.f}, {6, 10, 0.f}}, 30, 2, true,
                                 299.52f * 1.1f},
                      IncomeCase{"gain without a counted time earns nothing", {{10, 0, 0.f}}, 40, 0, false, 0.f},
                      IncomeCase{"its gain counts over another's time", {{10, 0, 0.f}, {0, 20, 0.f}}, 40, 0, false, 120.f},
                      IncomeCase{"no built equipment", {}, 40, 5, false, 0.f}));

TEST(IncomeBuffs, OnlyTheIncomeBuffIdsCount)
{
    for (int id : {9, 10, 11, 12, 16, 24, 25, 28, 34, 45, 46, 47, 48, 50, 53, 56}) EXPECT_TRUE(GF::Equipment::IsIncomeBuff(id)) << id;
    for (int id : {0, 1, 18, 19, 57}) EXPECT_FALSE(GF::Equipment::IsIncomeBuff(id)) << id;
}

// The whole text must be two numbers around one "!". A missing part, a third part or even a
// trailing space gives the default Cost, which is free.
TEST(Prices, ParseTypeAndValueOrAreFree)
{
    EXPECT_EQ(GF::Equipment::ParseCost("2!50"), GF::Cost(2, 50));
    EXPECT_EQ(GF::Equipment::ParseCost("1!300"), GF::Cost(1, 300));
    for (const char* broken : {"", "1", "1!", "!5", "x!5", "1!5!6", "1!5 "}) EXPECT_EQ(GF::Equipment::ParseCost(broken), GF::Cost()) << broken;
}

}  // namespace
