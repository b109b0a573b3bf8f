/*
 * Plays sequences on a running engine and checks, frame by frame, where the tweened object stands
 * and which callbacks have run. A test builds a sequence from the engine's tween manager, then
 * steps time, mostly in frames of 1/30 s, and compares positions with values worked out from the
 * timeline. Items have to be added before the first step, since a started sequence refuses
 * changes. The callbacks write to the test's local variables by reference, so those must outlive
 * the stepping.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/LogCapture.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/TweenManager.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::TransformTweens;
using engine::Tween;
using engine::Vector3;

namespace {

class SequenceTest : public testsupport::EngineTest {
protected:
    engine::TweenManager& tweens() { return engine->tweens(); }
    Tween linear(Tween t) { return t.setEase(Ease::Linear); }
    // The added half makes the truncating cast round to the nearest frame; a product of 35.99
    // would otherwise run 35 frames instead of 36.
    void seconds(float s) { frames(static_cast<int>(s * 30.f + 0.5f)); }
    Vector3 pos(const GameObject& o) { return o.transform().localPosition(); }
};

TEST_F(SequenceTest, PlacesItemsByAppendJoinInsertIntervalAndCallback)
{
    GameObject& o = scene().createObject("o");
    std::vector<std::string> log;
    Sequence s = tweens().sequence();
    // An append starts at the current end, a join starts together with the item appended before
    // it, and an insert takes an absolute time. The callback therefore sits at 1.5 s, and the last
    // move's own delay counts from there.
    s.append(linear(TransformTweens::localMoveAxis(o, engine::Axis::X, 1.f, 1.f)))  // 0 - 1
        .join(linear(TransformTweens::localMoveAxis(o, engine::Axis::Y, 1.f, 0.5f)))  // 0 - 0.5
        .insert(0.25f, linear(TransformTweens::localMoveAxis(o, engine::Axis::Z, 1.f, 0.5f)))  // 0.25 - 0.75
        .appendInterval(0.5f)  // 1 - 1.5
        .appendCallback([&] { log.push_back("callback at " + std::to_string(engine->time().frameCount())); })
        .append(linear(TransformTweens::localMoveBy(o, {1, 0, 0}, 0.5f)).setDelay(0.5f));  // 2 - 2.5
    s.onComplete([&] { log.push_back("done at " + std::to_string(engine->time().frameCount())); });

    frames(15);  // 0.5 s
    // At 0.5 s x is half way, y has just ended, and z has run 0.25 s of its 0.5 s.
    EXPECT_NEAR(pos(o).x, 0.5f, 1e-4f);
    EXPECT_NEAR(pos(o).y, 1.f, 1e-4f);
    EXPECT_NEAR(pos(o).z, 0.5f, 1e-4f);
    // 15 + 29 = 44 frames, one short of the callback at 1.5 s, which is frame 45.
    frames(29);  // 1.47 s: in the interval
    EXPECT_EQ(pos(o), (Vector3{1, 1, 1}));
    EXPECT_TRUE(log.empty());
    frames(22);  // 2.2 s: the delayed relative move set off from where x ended
    // The move began at 2 s from x = 1, so 0.2 s of its 0.5 s adds 0.4.
    EXPECT_NEAR(pos(o).x, 1.4f, 1e-4f);
    frames(9);
    EXPECT_NEAR(pos(o).x, 2.f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback at 45", "done at 75"}));
    EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, AppendedRelativeMovesChainFromEachOthersEnd)
{
    GameObject& o = scene().createObject("o");
    Sequence s = tweens().sequence();
    s.append(TransformTweens::localMoveBy(o, {1, 0, 0}, 0.1f)).append(TransformTweens::localMoveBy(o, {0, 2, 0}, 0.1f));
    // One big step jumps over both; the second must still start where the first ended.
    engine->tick(1.f);
    // Both moves need 0.2 s together, so the single step of 1 s has to finish the first before it
    // starts the second.
    EXPECT_EQ(pos(o), (Vector3{1, 2, 0}));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheFirstStartAndYoyoPlaysBack)
{
    GameObject& a = scene().createObject("a");
    GameObject& b = scene().createObject("b");
    int callbacks = 0;
    // No handle is kept: the manager goes on playing the sequence without one.
    tweens()
        .sequence()
        .append(linear(TransformTweens::localMoveBy(a, {1, 0, 0}, 0.5f)))
        .appendCallback([&] { ++callbacks; })
        .append(linear(TransformTweens::localMoveBy(a, {1, 0, 0}, 0.5f)))
        .setLoops(-1, LoopType::Restart);
    tweens()
        .sequence()
        .append(linear(TransformTweens::localMoveBy(b, {1, 0, 0}, 0.5f)))
        .append(linear(TransformTweens::localMoveBy(b, {0, 1, 0}, 0.5f)))
        .setLoops(2, LoopType::Yoyo);
    seconds(1.2f);  // a: 0.2 s into its second pass; b: 0.2 s on the way back
    // A restart puts a back to 0 first, so 0.2 s of the 0.5 s move gives 0.4 and not 1.4. On the
    // way back b undoes its last move first: y falls from 1 to 0.6 while x still holds 1.
    EXPECT_NEAR(pos(a).x, 0.4f, 1e-4f);
    EXPECT_NEAR(pos(b).x, 1.f, 1e-4f);
    EXPECT_NEAR(pos(b).y, 0.6f, 1e-4f);
    seconds(0.8f);
    // Two seconds have passed, and a reached its callback at 0.5 s and at 1.5 s.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(pos(b), Vector3{});
}

TEST_F(SequenceTest, KilledSequenceNeverCallsBackNorMovesItsMembers)
{
    GameObject& o = scene().createObject("o");
    int calls = 0;
    Sequence s = tweens().sequence();
    s.append(TransformTweens::localMoveBy(o, {1, 0, 0}, 0.5f).onComplete([&] { ++calls; }))
        .appendCallback([&] { ++calls; })
        .onComplete([&] { ++calls; });
    frames(3);
    // Taken after three frames of movement, so the last check also shows that a kill leaves the
    // object where it was and does not rewind it.
    const Vector3 at = pos(o);
    s.kill();
    seconds(1.f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pos(o), at);
}

TEST_F(SequenceTest, DiesSilentlyWhenAMembersTargetIsDestroyed)
{
    GameObject& o = scene().createObject("o");
    int calls = 0;
    Sequence s = tweens().sequence();
    s.append(TransformTweens::scaleTo(o, 2.f, 0.5f)).appendCallback([&] { ++calls; }).onComplete([&] { ++calls; });
    frames(2);
    // The callback and the completion never touch the object, yet they must be dropped too: losing
    // one member's target ends the whole sequence.
    scene().destroyImmediate(o);
    seconds(1.f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s.isActive());
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndMembersThatAreNotFresh)
{
    engine::LogCapture capture;
    GameObject& o = scene().createObject("o");
    Tween running = TransformTweens::localMoveBy(o, {1, 0, 0}, 1.f);
    Sequence s = tweens().sequence();
    // The interval keeps the sequence running for a second, so the append below meets one that has
    // started and not yet ended.
    s.appendInterval(1.f);
    frames(1);
    Tween late = TransformTweens::scaleTo(o, 2.f, 1.f);
    s.append(late);  // too late: started; the tween plays on its own
    Sequence other = tweens().sequence();
    other.append(running);  // already playing on its own
    EXPECT_TRUE(running.isActive());
    // Thirty more frames are just enough for late, which was made after the first one. An exact x
    // of 1 then shows that the refused tween was still played, and only once.
    seconds(1.f);
    EXPECT_EQ(pos(o), (Vector3{1, 0, 0}));
    EXPECT_FALSE(late.isActive());
    EXPECT_EQ(o.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "sequence"));
}

}  // namespace
