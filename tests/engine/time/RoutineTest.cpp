/*
 * Checks coroutines that belong to a behaviour: how often each kind of wait resumes, in what
 * order, how one routine awaits another, and what stops them. A test starts a routine on a Host,
 * which runs it at once up to its first wait, then advances time with frames() and reads what the
 * routine noted in a log or counter owned by the test. Routines hold references to those, so they
 * have to outlive the last resumption. runningCount() shows whether stopped and finished routines
 * are really gone.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/LogCapture.h"
#include "engine/time/RoutineScheduler.h"
#include "support/EngineTest.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Wait;

namespace {

// A behaviour that runs whatever routine a test hands it, from a hook if asked.
class Host : public Behaviour {
public:
    // Lets a test start routines in the middle of a frame. When left empty, update() does nothing.
    std::function<void(Host&)> onUpdate;

protected:
    void update() override
    {
        if (onUpdate) onUpdate(*this);
    }
};

class RoutineTest : public testsupport::EngineTest {
protected:
    // Makes a new object per call, so that hosts can be deactivated or destroyed independently.
    Host& host(const std::string& name = "host")
    {
        GameObject& o = scene().createObject(name);
        return o.addComponent<Host>();
    }
    long frame() const { return engine->time().frameCount(); }
    std::size_t running() { return engine->routines().runningCount(); }
};

// --- each wait kind at time scale 0, 1 and 2, counted over one second of real time ---

enum class Kind { NextFrame, GameSeconds, RealSeconds, UntilGameTime, EndOfFrame, FixedStep, NestedRoutine, OtherRoutine };

struct WaitCase {
    const char* name;
    Kind kind;
    int counts[3];  // resumptions in 30 frames of 1/30 s at time scale 0, 1, 2
};

// 0.1 s of game time takes 3 frames at scale 1, so 10 resumptions in 30 frames. At scale 2 a frame
// adds 1/15 s and a wait takes 2 frames; the 0.033 s left over is not carried into the next wait,
// which gives 15 and not 20. The FixedStep counts mean 50 steps per second of game time.
const WaitCase kWaitCases[] = {
    {"NextFrame", Kind::NextFrame, {30, 30, 30}},
    {"GameSeconds", Kind::GameSeconds, {0, 10, 15}},
    {"RealSeconds", Kind::RealSeconds, {10, 10, 10}},
    {"UntilGameTime", Kind::UntilGameTime, {0, 10, 15}},
    {"EndOfFrame", Kind::EndOfFrame, {30, 30, 30}},
    {"FixedStep", Kind::FixedStep, {0, 50, 100}},
    {"NestedRoutine", Kind::NestedRoutine, {0, 10, 15}},
    {"OtherRoutine", Kind::OtherRoutine, {0, 10, 15}},
};

// Shared by several tests as the shortest routine that takes game time: 3 frames at scale 1.
Routine tenthOfASecond() { co_await Wait::seconds(0.1f); }

// Loops without end, so it is still waiting when its engine is reset. count and time are
// references and must stay valid for as long as the routine can be resumed.
Routine counter(Host& h, Kind kind, int& count, const engine::Time& time)
{
    double next = time.time() + 0.1;
    for (;;) {
        switch (kind) {
        case Kind::NextFrame:
            co_await Wait::nextFrame();
            break;
        case Kind::GameSeconds:
            co_await Wait::seconds(0.1f);
            break;
        case Kind::RealSeconds:
            co_await Wait::realSeconds(0.1f);
            break;
        case Kind::UntilGameTime:
            // next lives in the coroutine frame, so the condition can refer to it while the
            // routine is suspended. The 1e-6 allows for rounding: three steps of 1/30 s may sum to
            // just under 0.1 and would otherwise cost a fourth frame.
            co_await Wait::until([&] { return time.time() + 1e-6 >= next; });
            next = time.time() + 0.1;
            break;
        case Kind::EndOfFrame:
            co_await Wait::endOfFrame();
            break;
        case Kind::FixedStep:
            co_await Wait::fixedStep();
            break;
        case Kind::NestedRoutine:
            // Awaits the routine itself, run as part of this one; the next case starts it
            // separately and awaits its handle. The table expects the count of a plain 0.1 s wait
            // from both, so neither may cost an extra frame.
            co_await tenthOfASecond();
            break;
        case Kind::OtherRoutine:
            co_await h.startRoutine(tenthOfASecond());
            break;
        }
        ++count;
    }
}

class WaitKindTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKindTest, ResumesAsOftenAsItsClockAllows)
{
    const float scales[] = {0.f, 1.f, 2.f};
    for (int i = 0; i < 3; ++i) {
        // A new engine per scale removes the previous pass's routine, whose count is out of scope
        // by now.
        resetEngine();
        engine->time().setTimeScale(scales[i]);
        Host& h = host();
        int count = 0;
        h.startRoutine(counter(h, GetParam().kind, count, engine->time()));
        frames(30);
        EXPECT_EQ(count, GetParam().counts[i]) << "time scale " << scales[i];
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, WaitKindTest, ::testing::ValuesIn(kWaitCases),
                         [](const auto& p) { return std::string(p.param.name); });

// --- phases and order ---

Routine record(std::vector<std::string>& log, std::string name, Wait wait)
{
    // name and wait are taken by value and so live in the coroutine frame; references to the
    // caller's temporaries would dangle after the first suspension.
    co_await std::move(wait);
    log.push_back(name);
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait)
{
    std::vector<std::string> log;
    // The log comes in as a parameter because parameters are kept in the coroutine frame, while a
    // lambda's captures stay in the lambda object.
    auto body = [](std::vector<std::string>& l) -> Routine {
        l.push_back("before");
        co_await Wait::nextFrame();
        l.push_back("after");
    };
    RoutineHandle r = host().startRoutine(body(log));
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_TRUE(r.running());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(r.running());
}

TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInStartOrder)
{
    std::vector<std::string> log;
    Host& a = host("a");
    Host& b = host("b");
    // b starts first with the shorter wait; both fall due on the third frame.
    b.startRoutine(record(log, "b", Wait::seconds(0.09f)));
    // Started between two routines of b, so the order b, a, b2 shows that routines are not grouped
    // by behaviour.
    a.startRoutine(record(log, "a", Wait::seconds(0.1f)));
    b.startRoutine(record(log, "b2", Wait::seconds(0.1f)));
    frames(2);
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "b2"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame)
{
    std::vector<std::string> log;
    Host& h = host();
    h.onUpdate = [&](Host& self) {
        // frames(2) runs frames 1 and 2, so both routines start inside the update of the second.
        // The end of that frame resumes one; the other waits for frame 3, although it began before
        // frame 2 was over.
        if (frame() != 2) return;
        log.push_back("update");
        self.startRoutine(record(log, "endOfFrame", Wait::endOfFrame()));
        self.startRoutine(record(log, "nextFrame", Wait::nextFrame()));
    };
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "endOfFrame"}));
    frames(1);
    EXPECT_EQ(log.back(), "nextFrame");
}

TEST_F(RoutineTest, UntilGoesOnAtOnceWhenTheConditionAlreadyHolds)
{
    bool open = true;
    int passed = 0;
    auto body = [](bool& o, int& p) -> Routine {
        co_await Wait::until([&] { return o; });
        ++p;
        // Makes the second wait suspend: passed stays 1 until the test sets open again and a frame
        // polls the condition.
        o = false;
        co_await Wait::until([&] { return o; });
        ++p;
    };
    host().startRoutine(body(open, passed));
    EXPECT_EQ(passed, 1);
    frames(3);
    EXPECT_EQ(passed, 1);
    open = true;
    frames(1);
    EXPECT_EQ(passed, 2);
}

// --- awaiting other routines ---

TEST_F(RoutineTest, NestedRoutineRunsInsideAndItsParentGoesOnInTheSameFrame)
{
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>& l) -> Routine {
        l.push_back("child");
        co_await Wait::nextFrame();
        l.push_back("child done");
    };
    // Unlike child, this lambda captures, so it must outlive the routine. It does, as the routine
    // ends in frame 1.
    auto parent = [&](std::vector<std::string>& l) -> Routine {
        co_await child(l);
        l.push_back("parent at " + std::to_string(frame()));
    };
    host().startRoutine(parent(log));
    EXPECT_EQ(log, std::vector<std::string>{"child"});
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child done", "parent at 1"}));
}

TEST_F(RoutineTest, StoppingTheParentStopsItsNestedRoutine)
{
    bool childWentOn = false;
    auto child = [](bool& went) -> Routine {
        co_await Wait::nextFrame();
        went = true;
    };
    auto parent = [&](bool& went) -> Routine { co_await child(went); };
    Host& h = host();
    RoutineHandle r = h.startRoutine(parent(childWentOn));
    // The handle is the parent's and the child has none of its own, so the stop has to reach the
    // routine being awaited.
    h.stopRoutine(r);
    frames(2);
    EXPECT_FALSE(childWentOn);
    EXPECT_EQ(running(), 0u);
}

TEST_F(RoutineTest, AwaitingAHandleGoesOnWhenThatRoutineFinishesOrIsStopped)
{
    Host& h = host();
    auto waitFor = [](RoutineHandle other, std::vector<long>& at, const engine::Time& t) -> Routine {
        co_await other;
        at.push_back(t.frameCount());
    };
    // Holds frame numbers: 0 for the empty handle, 2 for the stopped routine and 3 for the one
    // that ends after 0.1 s. The stop comes after frame 1, so the 2 shows that the waiter resumes
    // in the next frame and not inside stopRoutine().
    std::vector<long> at;
    RoutineHandle finishing = h.startRoutine(tenthOfASecond());
    RoutineHandle stopped = h.startRoutine(tenthOfASecond());
    h.startRoutine(waitFor(finishing, at, engine->time()));
    h.startRoutine(waitFor(stopped, at, engine->time()));
    h.startRoutine(waitFor(RoutineHandle{}, at, engine->time()));  // already ended: at once
    EXPECT_EQ(at, std::vector<long>{0});
    frames(1);
    h.stopRoutine(stopped);
    frames(2);
    EXPECT_EQ(at, (std::vector<long>{0, 2, 3}));
}

// --- stopping ---

TEST_F(RoutineTest, StopByNameStopsEveryRoutineOfThatNameOnThatBehaviourOnly)
{
    std::vector<std::string> log;
    Host& h = host("h");
    Host& other = host("other");
    // Names need not be unique: two routines of h share "a", and so does one on another behaviour,
    // which the stop must leave alone.
    h.startRoutine(record(log, "a1", Wait::nextFrame()), "a");
    h.startRoutine(record(log, "a2", Wait::nextFrame()), "a");
    h.startRoutine(record(log, "b", Wait::nextFrame()), "b");
    other.startRoutine(record(log, "other a", Wait::nextFrame()), "a");
    EXPECT_TRUE(engine->routines().isRunning(h, "a"));
    h.stopRoutine("a");
    EXPECT_FALSE(engine->routines().isRunning(h, "a"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "other a"}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed)
{
    std::vector<std::string> log;
    Host& a = host("a");
    Host& b = host("b");
    Host& c = host("c");
    a.startRoutine(record(log, "a", Wait::nextFrame()));
    b.startRoutine(record(log, "b", Wait::nextFrame()));
    c.startRoutine(record(log, "c", Wait::nextFrame()));
    // Switching off and on again before a frame runs still ends the routine: reactivation does not
    // bring it back.
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    scene().destroyImmediate(b.gameObject());
    scene().destroy(c.gameObject());  // end of frame: it still runs this frame
    frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"c"});
    EXPECT_EQ(running(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheBehaviourKeepsItsRoutinesRunningUntilItsObjectGoesInactive)
{
    std::vector<std::string> log;
    Host& h = host();
    h.startRoutine(record(log, "ran", Wait::nextFrame()));
    // Due in frame 3, but the object goes inactive after frame 1; the five frames after that run
    // well past it.
    h.startRoutine(record(log, "after deactivation", Wait::seconds(0.1f)));
    h.setEnabled(false);
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"ran"});
    h.gameObject().setActive(false);
    frames(5);
    EXPECT_EQ(log, std::vector<std::string>{"ran"});
    EXPECT_EQ(running(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedAndLogged)
{
    engine::LogCapture capture;
    Host& h = host("sleeper");
    h.gameObject().setActive(false);
    // Set by the routine's first statement, so false means that not even the part before a first
    // wait was run.
    bool ran = false;
    auto body = [](bool& r) -> Routine {
        r = true;
        co_return;
    };
    RoutineHandle handle = h.startRoutine(body(ran), "nap");
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning, "sleeper"));
}

TEST_F(RoutineTest, RoutineMayStopItselfOrDestroyItsOwnObjectFromInside)
{
    std::vector<std::string> log;
    Host& h = host();
    auto selfStop = [](Host& self, std::vector<std::string>& l) -> Routine {
        co_await Wait::nextFrame();
        // The routine is running and its frame is in use, so the stop takes effect only at the
        // next co_await.
        self.stopRoutine("self");
        l.push_back("goes on until it waits");
        co_await Wait::nextFrame();
        l.push_back("never");
    };
    auto selfDestroy = [](Host& self, std::vector<std::string>& l) -> Routine {
        std::string keep = "locals are destroyed with the frame";
        co_await Wait::nextFrame();
        l.push_back("destroying");
        // From here on self refers to a destroyed behaviour, so up to the next wait the routine
        // uses only l and its own locals.
        self.gameObject().scene().destroyImmediate(self.gameObject());
        co_await Wait::nextFrame();
        l.push_back("never " + keep);
    };
    h.startRoutine(selfStop(h, log), "self");
    h.startRoutine(selfDestroy(h, log));
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"goes on until it waits", "destroying"}));
    EXPECT_EQ(running(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopAnotherOrDestroyItsOwnerDuringTheSamePass)
{
    std::vector<std::string> log;
    Host& killer = host("killer");
    Host& victim = host("victim");
    RoutineHandle waiting;
    // Takes the handle by reference because it is filled in only after the killer has started; it
    // is read in frame 1, after that assignment. One victim routine is stopped through its handle
    // and the other by destroying their owner, both when already due in the pass under way.
    auto body = [](RoutineHandle& w, Host& v) -> Routine {
        co_await Wait::nextFrame();
        v.stopRoutine(w);
        v.gameObject().scene().destroyImmediate(v.gameObject());
    };
    // The killer was started first, so it resumes first in the frame where all three are due.
    killer.startRoutine(body(waiting, victim));
    waiting = victim.startRoutine(record(log, "victim", Wait::nextFrame()));
    victim.startRoutine(record(log, "victim 2", Wait::nextFrame()));
    frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(running(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged)
{
    engine::LogCapture capture;
    std::vector<std::string> log;
    auto failing = []() -> Routine {
        co_await Wait::nextFrame();
        // Thrown during frames(1), it must not come out there: "fine", started later, still
        // resumes in the same frame.
        throw std::runtime_error("flat tyre");
    };
    Host& h = host();
    h.startRoutine(failing(), "drive");
    h.startRoutine(record(log, "fine", Wait::nextFrame()));
    frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"fine"});
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "flat tyre"));
    EXPECT_EQ(running(), 0u);
}

}  // namespace

namespace {

// The wait is a named local: g++ 12 destroys a condition written inside the co_await
// expression twice once the routine goes on (see Wait::until).
Routine WaitOwning(engine::Ref<GameObject> ref, std::shared_ptr<int> keep)
{
    // *keep stays 0 in the test below, so only the end of the watched object lets the wait go on.
    // The coroutine frame and the condition each hold a copy of keep, and both must go before the
    // int is released.
    Wait owning = Wait::until([ref, keep] { return !ref || *keep > 0; });
    co_await owning;
}

// What a wait condition owns is released once, whether the wait ends, its owner goes, or the
// engine goes with the routine still waiting.
TEST_F(RoutineTest, WhatAConditionOwnsIsReleasedOnceHoweverTheWaitEnds)
{
    // Ending 0 destroys the watched object, so the wait finishes; 1 destroys the host and 2 the
    // engine, both while the routine is waiting.
    for (int ending = 0; ending < 3; ++ending) {
        SCOPED_TRACE(ending);
        resetEngine();
        int released = 0;
        {
            GameObject& watched = scene().createObject("watched");
            Host& h = host();
            // The deleter counts releases. The test's own reference ends with this block, which
            // leaves the last ones with the routine.
            const std::shared_ptr<int> owned(new int(0), [&released](int* p) {
                ++released;
                delete p;
            });
            h.startRoutine(WaitOwning(engine::Ref<GameObject>(&watched), owned));
            // Gives the condition time to be tested and found false, so that the ending meets a
            // routine that is waiting.
            frames(2);
            if (ending == 0) scene().destroy(watched);
            if (ending == 1) scene().destroy(h.gameObject());
        }
        frames(3);
        // running() needs the engine, so it is asked only in the endings that still have one.
        if (ending == 2) engine.reset();
        else EXPECT_EQ(running(), 0u);
        // The engine is taken down in the other endings too before counting, so that a second
        // release during teardown would show.
        engine.reset();
        EXPECT_EQ(released, 1);
    }
}

}  // namespace
