/*
 * Checks single tweens: their timing, callbacks, loops, clocks and transform shortcuts. Most tests
 * tween a local float through floatTo(), step the engine in frames of 1/30 s and compare the float
 * with the value a linear tween must have by then. A tween only moves when the engine steps,
 * whereas kill and complete act inside the call. Its lambdas refer to the test's variables, so no
 * frame may run a tween whose variable is gone.
 */
#include "engine/core/Behaviour.h"
#include "engine/platform/LogCapture.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::TransformTweens;
using engine::Tween;
using engine::TweenTime;
using engine::Vector3;

namespace {

class TweenTest : public testsupport::EngineTest {
protected:
    engine::TweenManager& tweens() { return engine->tweens(); }
    GameObject& object(const std::string& name = "o") { return scene().createObject(name); }

    // A linear float tween of `value` from its current value to `end`.
    Tween floatTo(GameObject* target, float& value, float end, float duration)
    {
        // Both lambdas hold a reference to value, and the getter supplies the start value once the
        // tween starts. A null target ties the tween to no object, so no object's destruction can
        // end it.
        return tweens()
            .to<float>(target, [&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .setEase(Ease::Linear);
    }
    // Frames of 1/30 s until `seconds` of real time have passed.
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }
};

TEST_F(TweenTest, ReachesItsEndValueCallingStartOnceUpdateEachFrameAndCompleteOnce)
{
    float v = 0.f;
    int started = 0, updates = 0, completed = 0;
    Tween t = floatTo(nullptr, v, 10.f, 1.f)
                  .onStart([&] { ++started; })
                  .onUpdate([&] { ++updates; })
                  .onComplete([&] { ++completed; });
    seconds(0.5f);
    EXPECT_NEAR(v, 5.f, 1e-4f);
    EXPECT_TRUE(t.isPlaying());
    seconds(0.5f);
    EXPECT_FLOAT_EQ(v, 10.f);
    EXPECT_EQ(started, 1);
    // The frame that completes the tween counts as an update too, hence 30 updates in 30 frames.
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.isActive());

    // The handle stays usable after the end and does nothing.
    t.kill(true);
    t.complete();
    t.setEase(Ease::OutBack).setDelay(1.f).onComplete([&] { ++completed; });
    // Long enough for a tween revived by the calls above to run and complete a second time.
    seconds(1.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesAtTheNextUpdateNotInsideTheCall)
{
    float v = 0.f;
    int completed = 0;
    Tween t = floatTo(nullptr, v, 3.f, 0.f).onComplete([&] { ++completed; });
    EXPECT_EQ(v, 0.f);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t.isActive());
    engine->time().setTimeScale(0.f);  // even a step of no game time moves it
    frames(1);
    EXPECT_EQ(v, 3.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, TweenMadeInACallbackFirstMovesInTheNextPass)
{
    float a = 0.f, b = 0.f;
    int bDone = 0;
    // Both tweens have no length, so b would end in the same frame as a if the running pass picked
    // up tweens added during it.
    floatTo(nullptr, a, 1.f, 0.f).onComplete([&] { floatTo(nullptr, b, 1.f, 0.f).onComplete([&] { ++bDone; }); });
    frames(1);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 0.f);
    frames(1);
    EXPECT_EQ(bDone, 1);
}

TEST_F(TweenTest, KilledTweenNeverCallsBack)
{
    struct Case {
        const char* name;
        int killAfterFrames;  // -1: from inside its own onUpdate
    } cases[] = {{"before it starts", 0}, {"half way", 15}, {"from its own update", -1}};
    for (const auto& c : cases) {
        float v = 0.f;
        int calls = 0;
        // Declared before it is assigned because the update callback kills the tween through this
        // variable. The callback first runs in a later frame, when the handle is set.
        Tween t;
        t = floatTo(nullptr, v, 1.f, 1.f).onStart([&] { ++calls; }).onComplete([&] { ++calls; }).onUpdate([&] {
            if (c.killAfterFrames < 0) t.kill();
        });
        // Killed before its first frame, the tween never starts. In the other cases onStart has
        // run once, and onComplete must add nothing.
        const int startedCalls = c.killAfterFrames == 0 ? 0 : 1;
        if (c.killAfterFrames >= 0) {
            frames(c.killAfterFrames);
            t.kill();
        } else {
            frames(1);
        }
        const float at = v;
        // Forty frames are more than the 30 the tween would have needed, so a survivor would have
        // moved v and completed.
        frames(40);
        EXPECT_EQ(calls, startedCalls) << c.name;
        EXPECT_EQ(v, at) << c.name;
        EXPECT_FALSE(t.isActive()) << c.name;
    }
}

TEST_F(TweenTest, KillWithCompleteAndCompleteJumpToTheEndAndCallBackOnce)
{
    float a = 0.f, b = 0.f;
    int aDone = 0, bDone = 0;
    // Three frames are 0.1 s, far inside the delay of 5 s, so a has not even started when it is
    // killed.
    Tween ta = floatTo(nullptr, a, 4.f, 1.f).setDelay(5.f).onComplete([&] { ++aDone; });
    Tween tb = floatTo(nullptr, b, 4.f, 1.f).setLoops(-1, LoopType::Yoyo).onComplete([&] { ++bDone; });
    frames(3);
    ta.kill(true);  // still in its delay: starts, then ends
    tb.complete();  // endless: ends its current pass
    EXPECT_EQ(a, 4.f);
    // The first yoyo pass runs from 0 to 4, so ending it lands on 4; ending the second pass would
    // land on 0.
    EXPECT_EQ(b, 4.f);
    EXPECT_EQ(aDone, 1);
    EXPECT_EQ(bDone, 1);
    frames(30);
    EXPECT_EQ(aDone + bDone, 2);
}

TEST_F(TweenTest, TweenOnADestroyedTargetDiesSilently)
{
    GameObject& o = object();
    int calls = 0;
    Tween t = TransformTweens::scaleTo(o, 2.f, 1.f).onUpdate([&] { ++calls; }).onComplete([&] { ++calls; });
    frames(3);
    // Updates have been counted for three frames already, so the check below compares with this
    // number and not with 0.
    const int before = calls;
    scene().destroyImmediate(o);
    // No frame runs between the destruction and this check: the handle has to report the end at
    // once.
    EXPECT_FALSE(t.isActive());
    t.complete();  // must not touch the dead transform
    frames(40);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, KillAndCompleteByTargetReachOnlyThatTargetsTweens)
{
    GameObject& a = object("a");
    GameObject& b = object("b");
    Tween moveA = TransformTweens::localMoveTo(a, {1, 0, 0}, 1.f);
    Tween scaleA = TransformTweens::scaleTo(a, 3.f, 1.f);
    Tween moveB = TransformTweens::localMoveTo(b, {1, 0, 0}, 1.f);
    EXPECT_TRUE(tweens().isTweening(a));
    // The return value is the number of tweens completed, here the move and the scale of a.
    EXPECT_EQ(tweens().complete(a), 2);
    EXPECT_EQ(a.transform().localScale(), (Vector3{3, 3, 3}));
    EXPECT_FALSE(tweens().isTweening(a));
    EXPECT_EQ(tweens().kill(b), 1);
    EXPECT_FALSE(moveB.isActive());
    // No frame has run, so b still stands at its start; a kill without completing does not jump to
    // the end.
    EXPECT_EQ(b.transform().localPosition(), Vector3{});
}

struct LoopCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and no duplicates.
    const char* name;
    LoopType type;
    // A negative number loops for ever.
    int loops;
    float at[4];  // value of a linear 0 -> 1 tween of 1 s at t = 0.5, 1.5, 2.5 and 3.5 s
};

// A yoyo of an even number of passes ends at 0 and one of an odd number at 1. An incremental pass
// sets off from where the last one ended: at 2.5 s the third pass runs from 2 to 3 and gives 2.5,
// and once all three are over the value stays at 3.
const LoopCase kLoopCases[] = {
    {"RestartTwice", LoopType::Restart, 2, {0.5f, 0.5f, 1.f, 1.f}},
    {"YoyoThereAndBack", LoopType::Yoyo, 2, {0.5f, 0.5f, 0.f, 0.f}},
    {"YoyoThreePasses", LoopType::Yoyo, 3, {0.5f, 0.5f, 0.5f, 1.f}},
    {"IncrementalThreePasses", LoopType::Incremental, 3, {0.5f, 1.5f, 2.5f, 3.f}},
    {"YoyoForever", LoopType::Yoyo, -1, {0.5f, 0.5f, 0.5f, 0.5f}},
    {"IncrementalForever", LoopType::Incremental, -1, {0.5f, 1.5f, 2.5f, 3.5f}},
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, ValuesFollowTheLoopType)
{
    const LoopCase& c = GetParam();
    float v = 0.f;
    Tween t = floatTo(nullptr, v, 1.f, 1.f).setLoops(c.loops, c.type);
    for (int i = 0; i < 4; ++i) {
        // The first step is half a pass and the later ones a whole pass, so every sample falls in
        // the middle of a pass, away from the turning points.
        seconds(i == 0 ? 0.5f : 1.f);
        EXPECT_NEAR(v, c.at[i], 1e-4f) << "at " << 0.5f + float(i) << " s";
    }
    // The longest finite case lasts 3 s and the samples end at 3.5 s, so only the endless tweens
    // are still active.
    EXPECT_EQ(t.isActive(), c.loops < 0);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopTest, ::testing::ValuesIn(kLoopCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, EachClockAdvancesByItsOwnTime)
{
    const struct {
        TweenTime clock;
        // The tween is linear from 0 to 1 over 1 s, so the time elapsed on its clock is also the
        // value expected of v.
        float elapsed[3];  // after 0.5 s of real time at time scale 0, 1, 2
    } cases[] = {
        {TweenTime::Game, {0.f, 0.5f, 1.f}},
        {TweenTime::Real, {0.5f, 0.5f, 0.5f}},
        {TweenTime::FixedStep, {0.f, 0.5f, 1.f}},
    };
    const float scales[] = {0.f, 1.f, 2.f};
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            // The previous case may leave its tween unfinished, and that tween's setter refers to
            // a v that no longer exists. A new engine drops it before another frame can run.
            resetEngine();
            engine->time().setTimeScale(scales[i]);
            float v = 0.f;
            floatTo(nullptr, v, 1.f, 1.f).setClock(c.clock);
            seconds(0.5f);
            EXPECT_NEAR(v, c.elapsed[i], 1e-4f) << "clock " << int(c.clock) << ", time scale " << scales[i];
        }
    }
}

TEST_F(TweenTest, PauseHoldsItAndItsOwnTimeScaleSpeedsItUp)
{
    float v = 0.f;
    Tween t = floatTo(nullptr, v, 1.f, 1.f);
    seconds(0.3f);
    t.pause();
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    seconds(1.f);
    EXPECT_NEAR(v, 0.3f, 1e-4f);
    t.play();
    // From 0.3, a tenth of a second at triple speed adds 0.3. The next 0.2 s are worth 0.6, more
    // than the 0.4 left, so the tween ends and the value stops at 1.
    t.setTimeScale(3.f);
    seconds(0.1f);
    EXPECT_NEAR(v, 0.6f, 1e-4f);
    seconds(0.2f);
    EXPECT_FALSE(t.isActive());
    EXPECT_FLOAT_EQ(v, 1.f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds)
{
    float v = 0.f;
    floatTo(nullptr, v, 5.f, 1.f).setDelay(0.5f);
    seconds(0.2f);
    EXPECT_EQ(v, 0.f);
    v = 3.f;  // changed by someone else during the delay
    seconds(0.8f);
    // The tween has run half of its second from 3 to 5, which gives 4. A start value read at
    // creation would have given 2.5.
    EXPECT_NEAR(v, 4.f, 1e-4f);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed)
{
    GameObject& o = object();
    // With setSpeedBased() the third argument is a speed: 10 units at 5 per second take 2 s.
    Tween t = TransformTweens::localMoveTo(o, {10, 0, 0}, 5.f).setSpeedBased().setEase(Ease::Linear);
    seconds(1.f);
    EXPECT_FLOAT_EQ(t.duration(), 2.f);
    EXPECT_NEAR(o.transform().localPosition().x, 5.f, 1e-3f);
    seconds(1.f);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(o.transform().localPosition(), (Vector3{10, 0, 0}));
}

TEST_F(TweenTest, WholeNumberTweenRoundsToTheNearestStep)
{
    // Starts outside the range 10 to 0, so a setter that is never called would show.
    int shown = -1;
    tweens().fromTo<int>(nullptr, [&](int v) { shown = v; }, 10, 0, 10.f).setEase(Ease::Linear);
    // At 0.4 s the exact value is 9.6, shown as 10 where truncation would show 9. At 0.6 s it is
    // 9.4, shown as 9.
    seconds(0.4f);
    EXPECT_EQ(shown, 10);
    seconds(0.2f);
    EXPECT_EQ(shown, 9);
    seconds(9.4f);
    EXPECT_EQ(shown, 0);
}

TEST_F(TweenTest, TransformShortcuts)
{
    GameObject& o = object();
    o.transform().setLocalPosition({1, 2, 3});
    o.transform().setLocalEulerAngles({0, 350, 0});
    // This tween and the next drive the same position at once. It works because each writes only
    // the axes it moves; writing the whole vector would undo the other's progress.
    TransformTweens::localMoveAxis(o, engine::Axis::Y, 7.f, 1.f).setEase(Ease::Linear);
    TransformTweens::localMoveBy(o, {10, 0, 0}, 1.f).setEase(Ease::Linear);  // adds to x; y stays the other tween's
    TransformTweens::localRotateTo(o, {0, 10, 0}, 1.f).setEase(Ease::Linear);  // the short way: +20
    // Keeps the default ease, so its value is checked only at the end.
    TransformTweens::scaleAxis(o, engine::Axis::Z, 4.f, 1.f);
    seconds(0.5f);
    EXPECT_NEAR(o.transform().localPosition().y, 4.5f, 1e-3f);
    EXPECT_NEAR(o.transform().localEulerAngles().y, 360.f, 1e-3f);  // 350 + 10 of the 20
    seconds(0.5f);
    EXPECT_NEAR(o.transform().localPosition().x, 11.f, 1e-4f);
    EXPECT_NEAR(o.transform().localPosition().y, 7.f, 1e-4f);
    EXPECT_NEAR(o.transform().localPosition().z, 3.f, 1e-4f);
    EXPECT_EQ(o.transform().localScale(), (Vector3{1, 1, 4}));
    EXPECT_EQ(o.transform().localEulerAngles(), (Vector3{0, 10, 0}));
}

TEST_F(TweenTest, RotateByTurnsTheWholeWayAndIncrementalLoopsAddTurns)
{
    GameObject& o = object();
    // A turn of 360 degrees ends where it began, so going the short way would not move at all. At
    // 90 degrees per second, 7 s make 630 degrees, which points the right vector down the y axis.
    TransformTweens::localRotateBy(o, {0, 0, 360}, 4.f).setEase(Ease::Linear).setLoops(-1, LoopType::Incremental);
    const float checkpoints[] = {1.f, 7.f, 10.f};  // a quarter turn, 1.75 turns, 2.5 turns
    const Vector3 expectedRight[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}};
    float at = 0.f;
    for (int i = 0; i < 3; ++i) {
        // Checkpoints count from the start of the tween, so each step covers only the difference
        // to the last one.
        seconds(checkpoints[i] - at);
        at = checkpoints[i];
        const Vector3 right = o.transform().right();
        EXPECT_NEAR(right.x, expectedRight[i].x, 1e-3f) << at << " s";
        EXPECT_NEAR(right.y, expectedRight[i].y, 1e-3f) << at << " s";
    }
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndEndsOnlyItsTween)
{
    engine::LogCapture capture;
    float a = 0.f, b = 0.f;
    Tween bad = floatTo(nullptr, a, 1.f, 1.f).onUpdate([] { throw std::runtime_error("bad gauge"); });
    // Made after the throwing tween and updated in the same frames, so it reaches 1 only if the
    // exception does not cut the pass short.
    Tween good = floatTo(nullptr, b, 1.f, 1.f);
    seconds(1.f);
    EXPECT_FALSE(bad.isActive());
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "bad gauge"));
}

}  // namespace
