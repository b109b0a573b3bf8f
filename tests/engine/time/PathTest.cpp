/*
 * Checks movement along way points: how long it takes, where the object is at given times, the
 * shape of the curved path type and facing along the way. Most tests start a tween on a new
 * object, advance the engine with seconds() and compare the transform with a worked-out position.
 * Positions along a path are measured by length, not by way point.
 */
#include "engine/core/GameObject.h"
#include "engine/time/Path.h"
#include "engine/time/TransformTweens.h"
#include "support/EngineTest.h"

#include <vector>

using engine::Ease;
using engine::GameObject;
using engine::Path;
using engine::PathType;
using engine::TransformTweens;
using engine::Tween;
using engine::Vector3;

namespace {

void expectNear(Vector3 a, Vector3 b, float eps = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class PathTest : public testsupport::EngineTest {
protected:
    // Adding 0.5 rounds to the nearest frame; truncation alone could lose one when the product
    // lands just below a whole number.
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }
    // 10 units along x, then 20 along z: 30 in all, with the corner a third of the way.
    const std::vector<Vector3> kCorner{{0, 0, 0}, {10, 0, 0}, {10, 0, 20}};
};

TEST_F(PathTest, SpeedBasedPathTakesItsLengthOverTheSpeed)
{
    GameObject& car = scene().createObject("car");
    // With setSpeedBased() the 10 is a speed, so 30 units take 3 s. After 1.5 s the car has gone
    // 15, which is 5 past the corner.
    Tween t = TransformTweens::path(car, kCorner, 10.f).setSpeedBased().setEase(Ease::Linear);
    seconds(1.5f);
    EXPECT_FLOAT_EQ(t.duration(), 3.f);
    expectNear(car.transform().position(), {10, 0, 5});
    seconds(1.4f);
    EXPECT_TRUE(t.isActive());
    seconds(0.1f);
    EXPECT_FALSE(t.isActive());
    expectNear(car.transform().position(), {10, 0, 20});
}

TEST_F(PathTest, DurationBasedPathEasesAlongItsLength)
{
    GameObject& bus = scene().createObject("bus");
    // Without setSpeedBased() the 6 is a duration in seconds.
    TransformTweens::path(bus, kCorner, 6.f).setEase(Ease::InOutQuad);
    seconds(3.f);
    expectNear(bus.transform().position(), {10, 0, 5});  // half the length at half time
}

TEST_F(PathTest, CatmullRomPassesThroughEveryWayPointWithTenSamplesPerSection)
{
    const std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    Path curve(points, PathType::CatmullRom);
    // Three sections of ten samples plus the final point make 31. Way point i sits at sample 10 *
    // i, and sample 15, used below, is the middle of the second section.
    ASSERT_EQ(curve.samples().size(), 3u * Path::kSamplesPerSection + 1);
    for (std::size_t i = 0; i < points.size(); ++i) expectNear(curve.samples()[i * Path::kSamplesPerSection], points[i], 1e-5f);
    // Between the corners it bends outwards instead of cutting straight across.
    EXPECT_GT(curve.samples()[15].x, 10.f);
    // 30 is the length of the three straight sections.
    EXPECT_GT(curve.length(), 30.f);
    expectNear(curve.pointAt(1.f), points.back());
    expectNear(curve.pointAt(0.f), points.front());

    GameObject& coach = scene().createObject("coach");
    TransformTweens::path(coach, points, 2.f, PathType::CatmullRom).setEase(Ease::Linear);
    seconds(2.f);
    expectNear(coach.transform().position(), points.back());
}

TEST_F(PathTest, FacingAlongThePathTurnsTheObjectTheWayItGoes)
{
    GameObject& car = scene().createObject("car");
    TransformTweens::path(car, kCorner, 3.f, PathType::Linear, true).setEase(Ease::Linear);
    // At 10 units per second the car is 5 units in, on the x section; at 2 s it is 20 in, on the z
    // section.
    seconds(0.5f);
    expectNear(car.transform().forward(), {1, 0, 0});
    seconds(1.5f);
    expectNear(car.transform().forward(), {0, 0, 1});
    seconds(1.f);  // at the end it keeps facing the last section
    expectNear(car.transform().forward(), {0, 0, 1});
}

}  // namespace
