/*
 * Checks when a delayed callback runs, with time advanced by hand in frames of 1/30 s. Real time
 * is the default clock, and game time is chosen by an argument.
 */
#include "engine/time/DelayedCall.h"
#include "support/EngineTest.h"

using engine::DelayedCall;
using engine::Tween;
using engine::TweenTime;

namespace {

class DelayedCallTest : public testsupport::EngineTest {};

TEST_F(DelayedCallTest, RealTimeCallKeepsItsLengthAtEveryTimeScale)
{
    for (float scale : {0.f, 1.f, 2.f}) {
        resetEngine();
        engine->time().setTimeScale(scale);
        long ranAt = 0;
        // 0.5 s of real time is 15 frames. On game time it would take 8 at scale 2 and would not
        // run at scale 0.
        DelayedCall::start(0.5f, [&] { ranAt = engine->time().frameCount(); });
        frames(30);
        EXPECT_EQ(ranAt, 15) << "time scale " << scale;
    }
}

TEST_F(DelayedCallTest, GameTimeCallFollowsTheTimeScale)
{
    int runs = 0;
    engine->time().setTimeScale(2.f);
    DelayedCall::start(0.5f, [&] { ++runs; }, TweenTime::Game);
    // At scale 2 a frame adds 1/15 s: 7 frames make 0.467 s and 8 make 0.533 s.
    frames(7);
    EXPECT_EQ(runs, 0);
    frames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCallTest, ZeroDelayRunsAtTheNextUpdateNotInsideTheCall)
{
    int runs = 0;
    Tween t = DelayedCall::start(0.f, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(t.isActive());
    frames(1);
    EXPECT_EQ(runs, 1);
    frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedCallTest, KilledCallNeverRuns)
{
    int runs = 0;
    Tween t = DelayedCall::start(0.2f, [&] { ++runs; });
    // 0.1 s of the 0.2 s has passed, so the call is killed while still pending.
    frames(3);
    t.kill();
    frames(30);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(t.isActive());
}

}  // namespace
