/*
 * Compares easing curves with a table of known values at five points, then checks that progress
 * outside 0 to 1 gives the end values. Both tests run once per table row.
 */
#include "engine/time/Easing.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::Easing;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // Shapes the back curves. OutBack at t = 0.5 is 1 - (s + 1) / 8 + s / 4, which gives 1.0877
    // for s = 1.70158 and 1.375 for s = 4.
    float overshoot;
    float at[5];  // t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values from the textbook definitions of each curve.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 1.70158f, {0.f, 0.25f, 0.5f, 0.75f, 1.f}},
    {"InQuad", Ease::InQuad, 1.70158f, {0.f, 0.0625f, 0.25f, 0.5625f, 1.f}},
    {"OutQuad", Ease::OutQuad, 1.70158f, {0.f, 0.4375f, 0.75f, 0.9375f, 1.f}},
    {"InOutQuad", Ease::InOutQuad, 1.70158f, {0.f, 0.125f, 0.5f, 0.875f, 1.f}},
    {"InOutSine", Ease::InOutSine, 1.70158f, {0.f, 0.146447f, 0.5f, 0.853553f, 1.f}},
    {"InBack", Ease::InBack, 1.70158f, {0.f, -0.064137f, -0.087698f, 0.182590f, 1.f}},
    {"OutBack", Ease::OutBack, 1.70158f, {0.f, 0.817410f, 1.087698f, 1.064137f, 1.f}},
    {"OutBackOvershoot4", Ease::OutBack, 4.f, {0.f, 1.140625f, 1.375f, 1.171875f, 1.f}},
    {"OutBounce", Ease::OutBounce, 1.70158f, {0.f, 0.47265625f, 0.765625f, 0.97265625f, 1.f}},
};

class EasingTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTest, MatchesTheCurveAtKeyPoints)
{
    const EaseCase& c = GetParam();
    // Must keep the same order as EaseCase::at, since one index serves both.
    const float ts[] = {0.f, 0.25f, 0.5f, 0.75f, 1.f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(Easing::evaluate(c.ease, ts[i], c.overshoot), c.at[i], 1e-5f) << "t = " << ts[i];
}

TEST_P(EasingTest, ClampsProgressOutsideTheUnitRange)
{
    const EaseCase& c = GetParam();
    // The progress is clamped, not the result: InBack dips below 0 inside the range, but at -0.5
    // it must give 0, where its formula would give about -0.76.
    EXPECT_NEAR(Easing::evaluate(c.ease, -0.5f, c.overshoot), 0.f, 1e-6f);
    EXPECT_NEAR(Easing::evaluate(c.ease, 1.5f, c.overshoot), 1.f, 1e-6f);
}

// The row's name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Curves, EasingTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
