#include "engine/core/Behaviour.h"
#include "engine/time/InvokeScheduler.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using engine::Behaviour;

namespace {

class Light : public Behaviour {};

class InvokeTest : public testsupport::EngineTest {
protected:
    Light& light(const std::string& name = "light") { return scene().createObject(name).addComponent<Light>(); }
};

TEST_F(InvokeTest, RunsOnceAfterItsSecondsOfGameTime)
{
    const struct {
        float scale;
        int frame;  // frame it runs in; 0 = not within 20 frames
    } cases[] = {{1.f, 6}, {2.f, 3}, {0.f, 0}};
    for (const auto& c : cases) {
        engine.reset();
        engine = std::make_unique<engine::Engine>(settings());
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
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(InvokeTest, DueOnesRunInDueOrderAndOneMadeByAnotherWaitsForTheNextFrame)
{
    Light& l = light();
    std::vector<std::string> ran;
    l.invoke("late", 0.1f, [&] { ran.push_back("late"); });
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

}  // namespace
