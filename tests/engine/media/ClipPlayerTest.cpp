#include "engine/media/AnimationEventReceiver.h"
#include "engine/media/ClipPlayer.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Receiver : Behaviour, AnimationEventReceiver {
    std::vector<std::pair<std::string, double>> calls;  // "function:param", game time
    void onAnimationEvent(const AnimationEvent& e) override
    {
        const std::string param = e.hasInt ? std::to_string(e.intParameter) : e.stringParameter;
        calls.emplace_back(e.function + ":" + param, Engine::current().time().time());
    }
};

AnimationClip clip(std::string name, float length, bool loop)
{
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    return c;
}

AnimationEvent event(float time, std::string function, int intParameter)
{
    AnimationEvent e;
    e.time = time;
    e.function = std::move(function);
    e.intParameter = intParameter;
    e.hasInt = true;
    return e;
}

class ClipPlayerTest : public testsupport::EngineTest {
protected:
    ClipPlayerTest()
    {
        GameObject& o = scene().createObject("machine");
        player = &o.addComponent<ClipPlayer>();
        receiver = &o.addComponent<Receiver>();
    }
    ClipPlayer* player;
    Receiver* receiver;
};

TEST_F(ClipPlayerTest, EventsFireAtClipTimeScaledByClipSpeed)
{
    player->addClip(clip("work", 4.f, false));
    player->addEvent("work", event(1.f, "ShowEft", 1));
    AnimationEvent text;
    text.time = 3.f;
    text.function = "Put";
    text.stringParameter = "guid-7";
    player->addEvent("work", text);

    // A service of 2 s stretches the 4 s clip: speed = length / service time.
    player->setSpeed("work", player->clipLength("work") / 2.f);
    player->play("work");
    engine->run(2.5f);
    ASSERT_EQ(receiver->calls.size(), 2u);
    EXPECT_EQ(receiver->calls[0].first, "ShowEft:1");
    EXPECT_NEAR(receiver->calls[0].second, 0.5, 1.f / 30.f + 1e-6);
    EXPECT_EQ(receiver->calls[1].first, "Put:guid-7");
    EXPECT_NEAR(receiver->calls[1].second, 1.5, 1.f / 30.f + 1e-6);
    EXPECT_FALSE(player->isPlaying()) << "a clip that does not loop stops at its end";
}

TEST_F(ClipPlayerTest, LoopingClipRaisesItsEventsOncePerLoopAndStopsAtTimeScaleZero)
{
    player->addClip(clip("walk", 1.f, true));
    player->addEvent("walk", event(0.5f, "Step", 0));
    player->play("walk");
    engine->run(3.f);
    EXPECT_EQ(receiver->calls.size(), 3u);
    engine->time().setTimeScale(0.f);
    engine->run(3.f);
    EXPECT_EQ(receiver->calls.size(), 3u);
    EXPECT_TRUE(player->isPlaying("walk"));
}

TEST_F(ClipPlayerTest, CrossFadeSwitchesClipAndUnknownClipIsRefused)
{
    player->addClip(clip("idle", 1.f, true));
    player->addClip(clip("walk", 1.f, true));
    EXPECT_TRUE(player->play("idle"));
    EXPECT_TRUE(player->crossFade("walk", 0.2f));
    EXPECT_EQ(player->currentClip(), "walk");
    EXPECT_FLOAT_EQ(player->lastFadeLength(), 0.2f);
    EXPECT_FALSE(player->play("fly"));
    EXPECT_EQ(player->currentClip(), "walk");
    EXPECT_EQ(player->clipLength("fly"), 0.f);
}

}  // namespace
