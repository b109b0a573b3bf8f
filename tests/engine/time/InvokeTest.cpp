/*
 * Checks callbacks that a behaviour schedules by name on game time: when they run, in what order,
 * and what cancels them. Tests move time with frames(), 1/30 s each at scale 1, so 0.1 s is three
 * frames. A pending callback belongs to its behaviour: it outlasts deactivation and disabling but
 * goes with the object. pendingCount() shows that nothing is left behind.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/InvokeScheduler.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using engine::Behaviour;
using engine::GameObject;
using engine::Ref;

namespace {

class Light : public Behaviour {};

// A traffic light's cycle: each phase schedules the next one on game time.
class CyclingLight : public Behaviour {
public:
    // Must be set before nextPhase() is first called, which dereferences it. The counter belongs
    // to the test.
    int* phases = nullptr;
    void nextPhase()
    {
        ++*phases;
        // The lambda holds a bare this, which relies on a pending invoke being dropped with its
        // component. The next phase is scheduled, not called, so the cycle does not deepen the
        // stack.
        invoke("phase", 0.1f, [this] { nextPhase(); });
    }
};

class InvokeTest : public testsupport::EngineTest {
protected:
    Light& light(const std::string& name = "light") { return scene().createObject(name).addComponent<Light>(); }
};

TEST_F(InvokeTest, RunsOnceAfterItsSecondsOfGameTime)
{
    // 0.2 s is 6 frames at scale 1 and 3 at scale 2; at scale 0 game time stands still.
    const struct {
        float scale;
        int frame;  // frame it runs in; 0 = not within 20 frames
    } cases[] = {{1.f, 6}, {2.f, 3}, {0.f, 0}};
    for (const auto& c : cases) {
        resetEngine();
        engine->time().setTimeScale(c.scale);
        int ranAt = 0, runs = 0;
        light().invoke("turn", 0.2f, [&] {
            ranAt = static_cast<int>(engine->time().frameCount());
            ++runs;
        });
        frames(20);
        EXPECT_EQ(ranAt, c.frame) << "time scale " << c.scale;
        EXPECT_EQ(runs, c.frame ? 1 : 0);
    }
}

TEST_F(InvokeTest, KeepsRunningWhileTheObjectIsInactiveAndDiesWithIt)
{
    Light& kept = light("kept");
    Light& doomed = light("doomed");
    std::vector<std::string> ran;
    kept.invoke("next", 0.1f, [&] { ran.push_back("kept"); });
    doomed.invoke("next", 0.1f, [&] { ran.push_back("doomed"); });
    // Neither this nor disabling the behaviour cancels what is already scheduled, unlike
    // destroying the object.
    kept.gameObject().setActive(false);
    kept.setEnabled(false);
    scene().destroyImmediate(doomed.gameObject());
    frames(5);
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
    EXPECT_EQ(engine->invokes().pendingCount(), 0u);
}

TEST_F(InvokeTest, CancelByNameOrAllAndIsInvoking)
{
    Light& l = light();
    std::vector<std::string> ran;
    l.invoke("red", 0.1f, [&] { ran.push_back("red"); });
    // Cancelling by name must take this later one along too: the 10 frames below run past its 0.2
    // s.
    l.invoke("red", 0.2f, [&] { ran.push_back("red later"); });
    l.invoke("green", 0.1f, [&] { ran.push_back("green"); });
    EXPECT_TRUE(l.isInvoking("red"));
    l.cancelInvoke("red");
    EXPECT_FALSE(l.isInvoking("red"));
    EXPECT_TRUE(l.isInvoking("green"));
    frames(10);
    EXPECT_EQ(ran, std::vector<std::string>{"green"});

    l.invoke("a", 0.1f, [&] { ran.push_back("a"); });
    l.invoke("b", 0.1f, [&] { ran.push_back("b"); });
    l.cancelInvoke();
    frames(10);
    // Still just "green" from above: neither a nor b ran.
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(InvokeTest, DueOnesRunInDueOrderAndOneMadeByAnotherWaitsForTheNextFrame)
{
    Light& l = light();
    std::vector<std::string> ran;
    l.invoke("late", 0.1f, [&] { ran.push_back("late"); });
    // Scheduled second but due first: two frames make 0.067 s and three make 0.1 s, so both pass
    // in frame 3 and the due time decides the order. The callback changes the pending invokes
    // while they are being run.
    l.invoke("early", 0.09f, [&] {
        ran.push_back("early");
        l.invoke("chained", 0.f, [&] { ran.push_back("chained"); });
        l.cancelInvoke("late");
    });
    // Both fall due in frame 3; the earlier one goes first and cancels the other.
    frames(2);
    EXPECT_TRUE(ran.empty());
    frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"early"});
    frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "chained"}));
}

TEST_F(InvokeTest, CycleGoesOnWhileInactiveAndEndsWhenItsParentIsDestroyedAtTheEndOfTheFrame)
{
    GameObject& course = scene().createObject("course");
    CyclingLight& l = scene().createObject("light", &course).addComponent<CyclingLight>();
    int phases = 0;
    l.phases = &phases;
    // The direct call counts as phase 1. The scheduled ones follow in frames 3, 6 and 9, which
    // makes 4.
    l.nextPhase();
    l.gameObject().setActive(false);  // the light's trigger is off in most phases
    frames(9);
    EXPECT_EQ(phases, 4) << "one phase every 0.1 s while inactive";

    // Stops at frame 11, one short of the next phase, so that the destruction and that phase fall
    // in the same frame.
    frames(2);
    // The Ref can still be asked about the component after the destruction, when l itself dangles.
    Ref<CyclingLight> light(l);
    scene().destroy(course);
    frames(1);
    EXPECT_EQ(phases, 5) << "the phase due in this frame runs: the object lives until the end of it";
    EXPECT_FALSE(light.alive());
    EXPECT_EQ(engine->invokes().pendingCount(), 0u) << "the phase it scheduled died with it";
    frames(10);
    EXPECT_EQ(phases, 5);
}

}  // namespace
