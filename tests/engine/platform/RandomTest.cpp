/*
 * Pins down a seeded generator: its raw outputs, how they map to int and float ranges, and what
 * happens at the limits. Seeds are fixed throughout, so a run is repeatable and even the
 * statistical check gives the same result each time. Int ranges leave out the maximum, while float
 * ranges can return it.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using engine::Random;

namespace {

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
    // First outputs of xoshiro256** seeded through splitmix64, from an independent implementation:
    // a change here breaks every recorded replay.
    Random zero(0);
    EXPECT_EQ(zero.next(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(zero.next(), 0xbf6e1f784956452aull);
    Random one(1);
    EXPECT_EQ(one.next(), 0xb3f2af6d0fc710c5ull);

    Random a(12345);
    Random b(99);
    b.seed(12345);  // reseeding restarts the sequence
    std::vector<int> fromA;
    std::vector<int> fromB;
    for (int i = 0; i < 100; ++i) {
        fromA.push_back(a.range(-5, 10));
        fromB.push_back(b.range(-5, 10));
    }
    EXPECT_EQ(fromA, fromB);
    // After 100 draws each, agreement on a float shows that both generators are still at the same
    // point in the sequence.
    EXPECT_EQ(a.range(0.f, 1.f), b.range(0.f, 1.f));

    Random c(1);
    // Fixes the mapping from raw output to int as well, which could change while next() stays the
    // same.
    const std::vector<int> expected = {2, 2, 0, 3, 6, 2, 6, 4, -4, 8};
    std::vector<int> drawn;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        drawn.push_back(c.range(-5, 10));
    }
    EXPECT_EQ(drawn, expected);
}

TEST(Random, IntegerRangeExcludesMax) {
    Random random(7);
    // Slots 0 to 3 stand for the values -1 to 2. An even split is 10,000 each with a standard
    // deviation of about 87, so the 500 allowed below is a wide margin.
    std::array<int, 4> counts{};
    for (int i = 0; i < 40'000; ++i) {
        const int v = random.range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        ++counts[static_cast<std::size_t>(v + 1)];
    }
    for (int count : counts) {
        EXPECT_NEAR(count, 10'000, 500);  // every value drawn, none favoured
    }
    // hi - lo is 4,294,967,295, which does not fit in int, so the width has to be worked out in a
    // wider or unsigned type.
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    for (int i = 0; i < 1000; ++i) {
        const int v = random.range(lo, hi);
        ASSERT_LT(v, hi);
        ASSERT_EQ(random.range(hi - 1, hi), hi - 1);
    }
}

TEST(Random, DegenerateRangesReturnMin) {
    Random random(3);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 4), 5);
    EXPECT_EQ(random.range(-3, -10), -3);
    EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(random.range(2.f, 1.f), 2.f);
}

TEST(Random, FloatRangeReachesBothEnds) {
    // Seeds found by search whose first value() is exactly 1 and exactly 0.
    constexpr uint64_t seedGivingOne = 74'288'162;
    constexpr uint64_t seedGivingZero = 19'211'250;
    EXPECT_EQ(Random(seedGivingOne).value(), 1.f);
    EXPECT_EQ(Random(seedGivingZero).value(), 0.f);
    // The ends come out exact, whatever the rounding of the arithmetic in between.
    EXPECT_EQ(Random(seedGivingOne).range(-0.1f, 0.3f), 0.3f);
    EXPECT_EQ(Random(seedGivingZero).range(-0.1f, 0.3f), -0.1f);

    Random random(11);
    // The last pair spans more than a float can hold: hi - lo is infinity, so lo + t * (hi - lo)
    // would leave the range, or give NaN at t = 0. NaN fails the check below too.
    const std::array<std::pair<float, float>, 3> ranges = {{
        {0.8f, 1.2f},
        {-1000.f, -999.f},
        {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
    }};
    for (const auto& [lo, hi] : ranges) {
        for (int i = 0; i < 10'000; ++i) {
            const float v = random.range(lo, hi);
            ASSERT_TRUE(v >= lo && v <= hi) << v << " outside [" << lo << ", " << hi << "]";
        }
    }
}

}  // namespace
