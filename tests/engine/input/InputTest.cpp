/*
 * Feeds injected taps, pointer moves, wheel notches and keys to the input queue and checks what
 * the next frames report. Injecting only queues an event; a frame takes events from the front
 * until one has to wait, such as the release of a finger or key that went down in that same frame,
 * and whatever stands behind it waits too. Went-down and went-up flags last for one frame, while
 * the physics-step flag holds a press until a step has run.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inputtest {
namespace {

using namespace engine;

class InputTest : public testsupport::EngineTest {
protected:
    Input& input() { return engine->input(); }
};

TEST_F(InputTest, TapBetweenFramesIsAPressInOneFrameAndAReleaseInTheNext)
{
    input().tap({100, 200});
    frames(1);
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input().pointerWentDown());
    EXPECT_FALSE(input().pointerWentUp());
    EXPECT_TRUE(input().pointerHeld());

    // The release held back from the first frame arrives now. The touch is still listed while its
    // phase is Ended and drops out one frame later.
    frames(1);
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(input().pointerWentDown());
    EXPECT_TRUE(input().pointerWentUp());
    EXPECT_FALSE(input().pointerHeld());

    frames(1);
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_FALSE(input().pointerWentUp());
    // The pointer's position outlives the touch, so code that asks after the release still gets
    // the last point.
    EXPECT_EQ(input().pointerPosition(), (Vector2{100, 200}));
    EXPECT_THROW(input().touch(0), std::out_of_range);
}

TEST_F(InputTest, WheelNotchesSumWithinAFrameAndKeepTheirPlaceInTheQueue)
{
    input().scrollWheel(1.f);
    input().scrollWheel(2.f);
    frames(1);
    EXPECT_EQ(input().mouseScrollDelta(), 3.f);
    frames(1);
    EXPECT_EQ(input().mouseScrollDelta(), 0.f) << "a frame without scrolling reads 0";

    // A scroll injected after a tap's release waits behind it, as the driver ordered them.
    input().tap({10, 10});
    input().scrollWheel(-1.f);
    // This frame takes the press and stops at the release, so the notch behind it still reads 0
    // here and -1 in the next frame.
    frames(1);
    EXPECT_EQ(input().mouseScrollDelta(), 0.f);
    frames(1);
    EXPECT_TRUE(input().pointerWentUp());
    EXPECT_EQ(input().mouseScrollDelta(), -1.f);
}

TEST_F(InputTest, FingersKeepTheirIdsPhasesAndDeltas)
{
    input().pressPointer(3, {10, 10});
    input().pressPointer(7, {500, 500});
    frames(1);
    // Moving finger 3 from (10, 10) to (15, 30) gives a delta of (5, 20), while pressPosition
    // stays where the finger went down.
    input().movePointer(3, {15, 30});
    frames(1);
    const Touch* a = input().findTouch(3);
    const Touch* b = input().findTouch(7);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->phase, TouchPhase::Moved);
    EXPECT_EQ(a->deltaPosition, (Vector2{5, 20}));
    EXPECT_EQ(a->pressPosition, (Vector2{10, 10}));
    EXPECT_EQ(b->phase, TouchPhase::Stationary);
    EXPECT_EQ(input().touch(0).fingerId, 3) << "in the order they went down";

    input().cancelPointer(7);
    frames(1);
    EXPECT_EQ(input().findTouch(7)->phase, TouchPhase::Canceled);
    EXPECT_EQ(input().findTouch(3)->phase, TouchPhase::Stationary);
    // A delta covers one frame, so a finger that is down but did not move reads zero again.
    EXPECT_EQ(input().findTouch(3)->deltaPosition, (Vector2{0, 0}));
}

TEST_F(InputTest, EventsOfAFrameKeepTheirOrder)
{
    input().pressPointer(0, {0, 0});
    input().movePointer(0, {50, 0});
    // The second argument is the pointer id. Finger 1's press fits into the same frame as finger
    // 0's events, which makes three events: Down, Move, Down.
    input().tap({9, 9}, 1);
    frames(1);
    const auto& ev = input().pointerEvents();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].kind, Input::PointerEvent::Kind::Down);
    EXPECT_EQ(ev[1].kind, Input::PointerEvent::Kind::Move);
    EXPECT_EQ(ev[1].delta, (Vector2{50, 0}));
    EXPECT_EQ(ev[2].pointerId, 1);
    EXPECT_EQ(input().pendingCount(), 1u) << "finger 1's release waits for the next frame";
}

// Reads the primary pointer the way the main screen does: inside the physics step.
struct StepReader : Behaviour {
    void fixedUpdate() override
    {
        // Physics steps do not line up with frames: a frame may run no step or several. A flag
        // that lasts a whole frame could be missed or counted twice here, so the step asks for
        // presses since the last step.
        if (Engine::current().input().pointerWentDownSinceFixedStep()) ++downs;
    }
    int downs = 0;
};

struct StepCase {
    const char* name;
    float timeScale;
};

class PhysicsStepTapTest : public InputTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepTapTest, EveryTapIsSeenByExactlyOnePhysicsStep)
{
    auto& reader = scene().createObject("Reader").addComponent<StepReader>();
    engine->time().setTimeScale(GetParam().timeScale);
    input().tap({1, 1});
    frames(4);  // at scale 0 no step runs: the tap waits
    // One press must count once at scale 2 as well, where a frame covers several steps.
    EXPECT_EQ(reader.downs, 0 + (GetParam().timeScale > 0 ? 1 : 0));
    EXPECT_EQ(input().pointerWentDownSinceFixedStep(), GetParam().timeScale == 0.f);
    engine->time().setTimeScale(1);
    frames(4);
    // The paused case sees its waiting tap only now; the other two must not count theirs again.
    EXPECT_EQ(reader.downs, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, PhysicsStepTapTest,
                         ::testing::Values(StepCase{"paused", 0.f}, StepCase{"normal", 1.f}, StepCase{"double", 2.f}),
                         [](const ::testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

TEST_F(InputTest, HeldKeysAndTheirEdges)
{
    input().pressKey(Key::W);
    input().releaseKey(Key::W);
    // W's release waits for the second frame and Q stands behind it, so Q goes down in the very
    // frame in which W comes up.
    input().pressKey(Key::Q);
    frames(1);
    EXPECT_TRUE(input().key(Key::W));
    EXPECT_TRUE(input().keyWentDown(Key::W));
    EXPECT_FALSE(input().key(Key::Q)) << "queued behind W's release";
    frames(1);
    EXPECT_FALSE(input().key(Key::W));
    EXPECT_TRUE(input().keyWentUp(Key::W));
    EXPECT_TRUE(input().key(Key::Q));
    frames(1);
    EXPECT_TRUE(input().key(Key::Q));
    EXPECT_FALSE(input().keyWentDown(Key::Q));
}

TEST_F(InputTest, KeyNamesRoundTrip)
{
    for (Key k : {Key::A, Key::W, Key::Alpha7, Key::UpArrow, Key::Space, Key::LeftControl})
        EXPECT_EQ(keyFromName(keyName(k)), k) << keyName(k);
    EXPECT_EQ(keyName(Key::Alpha7), "7");
    // Names are case-sensitive: "W" is a key, "w" is not.
    EXPECT_FALSE(keyFromName("w"));
    EXPECT_FALSE(keyFromName(""));
}

TEST_F(InputTest, ReleaseOfAFingerThatIsNotDownChangesNothing)
{
    input().releasePointer(4);
    input().movePointer(4, {3, 3});
    frames(1);
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_FALSE(input().pointerWentUp(4));
    // The stray release and move were taken from the queue and dropped, not left waiting for a
    // press.
    EXPECT_EQ(input().pendingCount(), 0u);
}

}  // namespace
}  // namespace inputtest
