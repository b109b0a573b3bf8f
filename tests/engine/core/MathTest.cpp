#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

float length(Quaternion q) { return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w); }

Quaternion negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(QuaternionBlendTest, BlendsAreUnitLengthAndTakeTheShortWay)
{
    const Quaternion from = Quaternion::euler({0.f, 10.f, 0.f});
    const Quaternion to = Quaternion::euler({0.f, 170.f, 0.f});
    using Blend = Quaternion (*)(Quaternion, Quaternion, float);
    for (Blend blend : {Blend(&Quaternion::lerp), Blend(&Quaternion::slerp)}) {
        for (float t : {0.f, 0.1f, 0.5f, 0.9f, 1.f}) {
            SCOPED_TRACE(t);
            const Quaternion q = blend(from, to, t);
            EXPECT_NEAR(length(q), 1.f, 1e-5f);
            // The same turn written with the other sign blends to the same place.
            EXPECT_NEAR(Quaternion::angle(q, blend(from, negated(to), t)), 0.f, 0.1f);  // acos noise near 1
        }
        EXPECT_NEAR(Quaternion::angle(blend(from, to, 0.5f), Quaternion::euler({0.f, 90.f, 0.f})), 0.f, 0.05f);
    }
}

TEST(QuaternionBlendTest, LerpEndsAtItsInputsAndClampsTheFraction)
{
    const Quaternion a = Quaternion::euler({30.f, 0.f, 0.f});
    const Quaternion b = Quaternion::euler({0.f, 0.f, 80.f});
    struct Case {
        float t;
        Quaternion expected;
    };
    for (const Case& c : {Case{0.f, a}, Case{1.f, b}, Case{-2.f, a}, Case{3.f, b}}) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Quaternion::angle(Quaternion::lerp(a, b, c.t), c.expected), 0.f, 0.05f);
    }
    // A zero quaternion (no rotation data at all) normalises to no turn, not to NaN.
    EXPECT_EQ((Quaternion{0.f, 0.f, 0.f, 0.f}.normalized()), Quaternion::identity());
}

// Euler angles are turns about Z, then X, then Y; the multiplied-out form gives exactly the
// product of the three axis turns.
TEST(QuaternionEulerTest, EqualsTheProductOfItsAxisTurns)
{
    const Vector3 angles[] = {{0, 0, 0}, {90, 0, 0}, {0, 180, 0}, {45, 30, 10}, {-20, 270, 135}, {359, -1, 0.5f}};
    for (const Vector3& a : angles) {
        const Quaternion q = Quaternion::euler(a);
        const Quaternion p = Quaternion::angleAxis(a.y, Vector3::up()) * Quaternion::angleAxis(a.x, Vector3::right()) *
                             Quaternion::angleAxis(a.z, Vector3::forward());
        EXPECT_EQ(q, p) << a.x << " " << a.y << " " << a.z;
    }
}

}  // namespace
