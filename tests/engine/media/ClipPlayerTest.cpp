/*
 * Plays clips on simulated time and checks when their events reach a receiver on the same object.
 * Each call is logged with its parameter and the game time, so a test can check order, count and
 * moment together. Around that the tests cover speed, looping, switching clips and refusing
 * unknown names, with zero, infinite and undefined service times as the edge cases.
 */
#include "engine/media/AnimationEventReceiver.h"
#include "engine/media/ClipPlayer.h"
#include "support/EngineTest.h"

#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Receiver : Behaviour, AnimationEventReceiver {
    std::vector<std::pair<std::string, double>> calls;  // "function:param", game time
    void onAnimationEvent(const AnimationEvent& e) override
    {
        // An integer parameter wins over the text; hasInt decides, so an integer of 0 still counts
        // as given.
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
    // Without this flag the receiver would read the empty text instead of the number.
    e.hasInt = true;
    return e;
}

class ClipPlayerTest : public testsupport::EngineTest {
protected:
    ClipPlayerTest()
    {
        GameObject& o = scene().createObject("machine");
        player = &o.addComponent<ClipPlayer>();
        // The receiver shares the player's object, which is where these tests expect the events to
        // arrive.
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
    // The speed is 4 / 2 = 2, so the event at clip time 1 fires after 0.5 s and the one at 3 after
    // 1.5 s. An event can only fire on a frame, hence the tolerance of one frame, 1/30 s.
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
    // Three rounds of a 1 s clip reach the event at 0.5, 1.5 and 2.5 s.
    engine->run(3.f);
    EXPECT_EQ(receiver->calls.size(), 3u);
    engine->time().setTimeScale(0.f);
    engine->run(3.f);
    EXPECT_EQ(receiver->calls.size(), 3u);
    // A clip frozen by time scale 0 still counts as playing, so it can go on when time does.
    EXPECT_TRUE(player->isPlaying("walk"));
}

TEST_F(ClipPlayerTest, CrossFadeSwitchesClipAndUnknownClipIsRefused)
{
    player->addClip(clip("idle", 1.f, true));
    player->addClip(clip("walk", 1.f, true));
    EXPECT_TRUE(player->play("idle"));
    EXPECT_TRUE(player->crossFade("walk", 0.2f));
    // The new clip is the current one from the moment the fade is asked for, not from its end.
    EXPECT_EQ(player->currentClip(), "walk");
    EXPECT_FLOAT_EQ(player->lastFadeLength(), 0.2f);
    // A refused play must leave the running clip alone instead of stopping it.
    EXPECT_FALSE(player->play("fly"));
    EXPECT_EQ(player->currentClip(), "walk");
    EXPECT_EQ(player->clipLength("fly"), 0.f);
}

// A service time of zero stretches a clip to an endless speed; the play must still end
// (or wrap) within the frame instead of spinning.
TEST_F(ClipPlayerTest, EndlessOrHugeSpeedFinishesThePlayInOneFrame)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (float speed : {inf, 1e30f}) {
        SCOPED_TRACE(speed);
        receiver->calls.clear();
        player->addClip(clip("dig", 4.f, false));
        player->addClip(clip("loop", 4.f, true));
        player->addEvent("dig", event(1.f, "Drag", 1));
        player->addEvent("loop", event(1.f, "Step", 2));
        player->setSpeed("dig", speed);
        player->setSpeed("loop", speed);

        player->play("dig");
        frames(1);
        EXPECT_FALSE(player->isPlaying()) << "one play is over";
        player->play("loop");
        // Two frames show that a looping clip survives more than one huge step.
        frames(2);
        EXPECT_TRUE(player->isPlaying("loop"));
        EXPECT_GE(player->clipTime(), 0.f);
        EXPECT_LT(player->clipTime(), 4.f);
        // How often the looping clip raises its event at such speeds is left open. What counts is
        // that "dig", played first, did not skip its event while racing to its end.
        ASSERT_GE(receiver->calls.size(), 1u);
        EXPECT_EQ(receiver->calls.front().first, "Drag:1");
        player->stop();
    }
    // 0 / 0: the clip holds where it is.
    player->setSpeed("loop", std::numeric_limits<float>::quiet_NaN());
    player->play("loop");
    // Not-a-number compares false with everything and spreads through sums, so one careless step
    // would spoil the clip time for good; it has to stay at 0.
    frames(3);
    EXPECT_TRUE(player->isPlaying("loop"));
    EXPECT_EQ(player->clipTime(), 0.f);
}

// A drive speeds up every clip of the car at once, the playing one included.
TEST_F(ClipPlayerTest, SpeedOfAllClipsReachesEveryClipAndThePlayingOne)
{
    player->addClip(clip("1", 2.f, false));
    player->addClip(clip("2", 3.f, true));
    player->play("2");
    player->setSpeedOfAllClips(1.5f);
    EXPECT_EQ(player->speed("1"), 1.5f);
    EXPECT_EQ(player->speed("2"), 1.5f);
    frames(2);
    // Two frames of 1/30 s at speed 1.5 bring the clip to 0.1 s.
    EXPECT_NEAR(player->clipTime(), 2.f / 30.f * 1.5f, 1e-5f);
    player->addClip(clip("3", 1.f, false));
    EXPECT_EQ(player->speed("3"), 1.f) << "a clip added later starts at its own speed";
}

}  // namespace

// Registering a clip's events again (or over the events its file carries) must not make them
// fire twice; another parameter at the same time is another event.
TEST_F(ClipPlayerTest, AnEventTheClipAlreadyHasIsNotAddedTwice)
{
    AnimationClip withFileEvent = clip("dig", 2.f, false);
    // This event belongs to the clip before the player knows it, as if its file had carried it.
    withFileEvent.events.push_back(event(0.5f, "Drag", 1));
    player->addClip(withFileEvent);
    // Time, function and parameter are all equal, so this one is refused; the next differs in the
    // parameter alone and is taken.
    EXPECT_FALSE(player->addEvent("dig", event(0.5f, "Drag", 1)));
    EXPECT_TRUE(player->addEvent("dig", event(0.5f, "Drag", 2)));
    EXPECT_TRUE(player->addEvent("dig", event(1.f, "Put", 1)));
    EXPECT_FALSE(player->addEvent("dig", event(1.f, "Put", 1)));
    EXPECT_FALSE(player->addEvent("none", event(1.f, "Put", 1)));
    player->play("dig");
    // 70 frames are about 2.3 s, enough to play the 2 s clip to its end.
    frames(70);
    std::vector<std::string> heard;
    for (const auto& c : receiver->calls) heard.push_back(c.first);
    EXPECT_EQ(heard, (std::vector<std::string>{"Drag:1", "Drag:2", "Put:1"}));
}
