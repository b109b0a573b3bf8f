#include "ui/main/StarBand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    const char* name;
    float exp;
    std::vector<float> thresholds;
    float total;
    int stars;
    float fill;
    float cur;
    float need;
};

TEST(StarBandTest, BandsFollowTheThresholds)
{
    const std::vector<float> t{50, 150, 300, 500};
    const Row rows[] = {
        {"below the first star", 49, t, 800, 0, 0.98f, 49, 50},
        {"first star", 50, t, 800, 1, 0.f, 0, 100},
        {"second star, half way", 225, t, 800, 2, 0.5f, 75, 150},
        {"third star", 300, t, 800, 3, 0.f, 0, 200},
        {"fourth star", 650, t, 800, 4, 0.5f, 150, 300},
        {"the whole map", 800, t, 800, 5, 1.f, 300, 300},
        {"beyond the whole map", 900, t, 800, 5, 1.f, 400, 300},
        // Out of order: the first band whose bounds hold, as written.
        {"out of order", 120, {100, 80, 200, 300}, 400, 2, 0.3333333f, 40, 120},
        // Equal bounds make an empty band that is skipped, never a division by zero.
        {"equal thresholds", 50, {50, 50, 50, 500}, 800, 3, 0.f, 0, 450},
        {"all four equal at the total", 800, {800, 800, 800, 800}, 800, 5, 1.f, 0, 0},
        // A map without thresholds: no stars until the map is whole, then five.
        {"no thresholds", 10, {}, 800, 0, 0.0125f, 10, 800},
        {"no thresholds, whole map", 800, {}, 800, 5, 1.f, 0, 0},
        {"two thresholds", 700, {20, 60}, 800, 2, 0.8648649f, 640, 740},
        // Negative experience against a zero bound shows an empty bar, not a full one.
        {"negative against zero", -5, {0, 10, 20, 30}, 40, 0, 0.f, -5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StarBand band = StarBand::Of(row.exp, row.thresholds, row.total);
        EXPECT_EQ(band.stars, row.stars);
        EXPECT_NEAR(band.fill, row.fill, 1e-5);
        EXPECT_FLOAT_EQ(band.cur, row.cur);
        EXPECT_FLOAT_EQ(band.need, row.need);
    }
}

}  // namespace
