/*
 * Checks how the car moves and how the on-screen wheel steers it. The first fixture writes gear,
 * axis and flags straight into the control and runs physics steps; the second builds a wheel by
 * hand and sends it pointer events, so that a press starts the car through the interface. The two
 * halves meet in the static SteeringWheel::axis, which the wheel sets and the physics reads. A
 * level must be loaded before the car's position or heading can be read.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/driving/SteeringWheelRotateBack.h"
#include "tests/minigames/driving/DrivingFixture.h"

#include <cmath>

namespace {

using drivingtest::DrivingFixture;

constexpr float kPi = 3.14159265f;

// lv903 is an open road (a barrier with no shape); the car stands at the origin facing +z.
class CarSteeringTest : public DrivingFixture {
protected:
    // In degrees and not folded: a small turn to the left reads just under 360, so callers bring
    // differences back into range themselves.
    float heading() { return carObject().transform().eulerAngles().y; }
    engine::Vector3 at() { return carObject().transform().position(); }
};

// A z of NAN means that the distance isn't checked, as on a curve it has no simple sum.
struct StepCase {
    const char* name;
    int dir;
    float axis;
    bool won;
    float z;        // after 50 steps
    float heading;  // degrees in (-180, 180]
};

TEST_F(CarSteeringTest, PhysicsStepMovesAndTurnsByGearAndAxis)
{
    // 50 steps from rest: speed 0.002 per step, distance 0.1 × (0.002 + 0.004 + ... + 0.1).
    const float run = 0.1f * 0.002f * 50.f * 51.f / 2.f;
    // run is 0.1 x 0.002 x 1275 = 0.255. The heading changes by the axis in degrees per step, 0.4
    // x 50 = 20, with the sign turned round in reverse.
    const StepCase cases[] = {
        {"forward", 1, 0.f, false, run, 0.f},
        {"reverse", -1, 0.f, false, -run, 0.f},
        {"forward turning right", 1, 0.4f, false, NAN, 20.f},
        {"reverse turns the other way", -1, 0.4f, false, NAN, -20.f},
        {"a won level never steps", 1, 0.4f, true, 0.f, 0.f},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again puts the car back at the origin and at rest, so the cases don't build on
        // one another.
        Load(903);
        control->dir = c.dir;
        control->isWin = c.won;
        control->isMove = true;
        // Static, so a value left by the previous case would carry over if it were not set here.
        SteeringWheel::axis = c.axis;
        step(50);
        if (!c.won) {
            EXPECT_NEAR(control->curSpeed, 0.1f, 1e-4f);
        }
        if (!std::isnan(c.z)) {
            EXPECT_NEAR(at().z, c.z, 1e-3f);
        }
        float h = heading();
        // The reverse case reads as 340 and becomes -20.
        if (h > 180.f) h -= 360.f;
        EXPECT_NEAR(h, c.heading, 1e-2f);
        if (c.axis > 0.f && !c.won) {
            EXPECT_GT(at().x, 0.f) << "goes the way the wheel is turned, in either gear";
        }
    }
}

TEST_F(CarSteeringTest, SpeedStopsAtTheCapAndTheRigFollows)
{
    Load(903);
    const float rigHeight = rig->transform().position().y;  // placed on the car at its start
    control->maxSpeed = 0.05f;
    control->ResponseSpeed = 1.f;
    control->isMove = true;
    step(100);
    // The speed may pass the cap by as much as 0.02 but must not remain below it after 100 steps.
    EXPECT_LE(control->curSpeed, 0.05f + 0.02f + 1e-5f);
    EXPECT_GE(control->curSpeed, 0.05f - 1e-5f);
    // The rig keeps its height and closes on the car's ground position.
    EXPECT_FLOAT_EQ(rig->transform().position().y, rigHeight);
    EXPECT_LT(std::abs(rig->transform().position().z - at().z), 1.f);
}

// The HUD's wheel, driven by pointer events through the interface as a player (or a script)
// makes them: press on the wheel, move around its centre, release.
class SteeringWheelTest : public CarSteeringTest {
protected:
    // The wheel is built before the level loads, so it is already in the scene when the car is set
    // up.
    void SetUp() override
    {
        engine::GameObject& hud = scene().createObject("HUD");
        hud.addComponent<engine::Canvas>();
        engine::GameObject& w = scene().createObject("Wheel", &hud);
        engine::RectTransform::require(w).setSizeDelta({400.f, 400.f});
        w.addComponent<engine::Image>();
        wheel = &w.addComponent<SteeringWheel>();
        back = &w.addComponent<SteeringWheelRotateBack>();
        // The two components point at each other: one hands over on release, the other turns the
        // wheel back. The second starts disabled, so that it doesn't work against the player's
        // hand.
        back->steeringWheel = wheel;
        back->setEnabled(false);
        wheel->backToZeroDegreeRotation = back;
        wheel->returnValue = 1.f;  // the HUD template's value
        wheel->maxAngle = 360.f;
        Load(903);
    }
    // Angles run clockwise from the top: 0 gives (540, 1100) and 90 gives (680, 960). The radius
    // of 140 stays inside the 400-wide wheel.
    engine::Vector2 around(float degrees) const
    {
        const float r = degrees * kPi / 180.f;
        return {centre.x + 140.f * std::sin(r), centre.y + 140.f * std::cos(r)};
    }
    void press(engine::Vector2 p)
    {
        // The event is followed by one step, so that it has been handled before the test looks at
        // the result. move and release do the same.
        engine->input().pressPointer(0, p);
        step(1);
    }
    void move(engine::Vector2 p)
    {
        engine->input().movePointer(0, p);
        step(1);
    }
    void release()
    {
        engine->input().releasePointer(0);
        step(1);
    }

    // Half of 1080 x 1920. The wheel gets no position of its own and so sits in the middle of the
    // canvas.
    const engine::Vector2 centre{540.f, 960.f};
    SteeringWheel* wheel = nullptr;
    SteeringWheelRotateBack* back = nullptr;
};

TEST_F(SteeringWheelTest, FirstPressStartsLateLaterPressesAtOnceReleaseStopsDead)
{
    press(around(0.f));
    // The two waits bracket the delay of half a second: still standing after 0.4 s, moving after
    // 0.6 s.
    seconds(0.4f);
    EXPECT_FALSE(control->isMove);
    EXPECT_FLOAT_EQ(at().z, 0.f);
    seconds(0.2f);
    EXPECT_TRUE(control->isMove);
    seconds(1.f);
    EXPECT_GT(at().z, 0.f);
    EXPECT_GT(control->curSpeed, 0.f);

    release();
    EXPECT_FALSE(control->isMove);
    EXPECT_FLOAT_EQ(control->curSpeed, 0.f);
    const float stoppedAt = at().z;
    seconds(0.5f);
    EXPECT_FLOAT_EQ(at().z, stoppedAt);

    press(around(0.f));
    // One step after the press the car already moves, without the first press's delay.
    EXPECT_TRUE(control->isMove);
    EXPECT_LT(control->curSpeed, 0.01f) << "speed starts again from 0";
}

TEST_F(SteeringWheelTest, ReleaseWithinTheFirstHalfSecondCancelsThatStart)
{
    press(around(0.f));
    seconds(0.2f);
    release();
    // Long enough for the pending start to have fired had the release not cancelled it. The
    // cancelled press still counts as the first, so the next one starts at once.
    seconds(1.f);
    EXPECT_FALSE(control->isMove);
    EXPECT_FALSE(control->isFirstClick);
    press(around(0.f));
    EXPECT_TRUE(control->isMove);
}

TEST_F(SteeringWheelTest, TurningPastTheLimitKeepsTheAxisWithinOneAndReturnsToCentre)
{
    press(around(0.f));
    seconds(0.6f);
    float widest = 0.f;
    float lastHeading = heading();
    float widestTurn = 0.f;
    // 108 moves of 10 degrees. Small moves let the wheel follow the direction of turning, which a
    // jump of half a turn would leave open.
    for (int i = 1; i <= 3 * 36; ++i) {  // three clockwise turns
        move(around(10.f * static_cast<float>(i)));
        widest = std::max(widest, std::abs(SteeringWheel::axis));
        // Folded into -180 to 180, so that crossing from 359 to 0 counts as one degree and not as
        // 359.
        float d = heading() - lastHeading;
        if (d > 180.f) d -= 360.f;
        if (d < -180.f) d += 360.f;
        widestTurn = std::max(widestTurn, std::abs(d));
        lastHeading = heading();
    }
    // The pointer went round 1080 degrees, but the rotation stops at maxAngle, and the axis is
    // then 360 / 360 = 1.
    EXPECT_FLOAT_EQ(wheel->rotation, 360.f);
    EXPECT_FLOAT_EQ(SteeringWheel::axis, 1.f);
    EXPECT_LE(widest, 1.f);
    EXPECT_LE(widestTurn, 1.f + 1e-3f) << "at most a degree per physics step";

    release();
    // The release switches the return on, and it switches itself off again once the wheel is back
    // at 0.
    EXPECT_TRUE(back->enabled());
    seconds(1.f);
    EXPECT_FLOAT_EQ(wheel->rotation, 0.f);
    EXPECT_FLOAT_EQ(SteeringWheel::axis, 0.f);
    EXPECT_FALSE(back->enabled());
}

TEST_F(SteeringWheelTest, TextOperationsDriveTheSameWheel)
{
    // The same point as around(0), given as text; the drag below ends at around(90), hence the
    // quarter turn.
    wheel->PressAt("540,1100");
    seconds(0.6f);
    EXPECT_TRUE(control->isMove);
    wheel->DragTo("680,960");  // a quarter turn clockwise
    EXPECT_NEAR(wheel->rotation, 90.f, 1e-2f);
    // Text that gives no point leaves the rotation where it was.
    wheel->DragTo("not a point");
    EXPECT_NEAR(wheel->rotation, 90.f, 1e-2f);
    wheel->OnDragEnd();
    EXPECT_FALSE(control->isMove);
}

}  // namespace
