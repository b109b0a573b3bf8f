// The side-bar slide and pulse on a bare engine: timelines at the time scales play meets.
#include "support/EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "ui/kit/SideBarPulse.h"
#include "ui/kit/SideBarSlide.h"

#include <gtest/gtest.h>

namespace {

// The slide moves the button but switches its parent, the holder, on and off, so the button needs
// a holder of its own. The second child of the column is there to make the holder's place among
// its siblings visible.
class SideBarTest : public testsupport::EngineTest {
protected:
    SideBarTest()
    {
        column = &scene().createObject("SideColumn");
        other = &scene().createObject("OtherHolder", column);
        holder = &scene().createObject("SpeedUpHolder", column);
        button = &scene().createObject("SpeedUpItem", holder);
        holder->setActive(false);
    }
    float x() const { return button->transform().localPosition().x; }
    float scale() const { return button->transform().localScale().x; }
    // These are real seconds; a test that thinks in game seconds divides by the time scale first.
    void run(float seconds) { engine->run(seconds); }

    engine::GameObject* column = nullptr;
    engine::GameObject* other = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(SideBarTest, ASlideTakesAQuarterSecondOfRealTimeAtEveryTimeScale)
{
    for (const float distance : {SideBarSlide::kOfferDistance, SideBarSlide::kEventDistance}) {
        // Scale 0 is a paused game: a slide driven by game time would never move there.
        for (const float timeScale : {0.f, 1.f, 2.f}) {
            SCOPED_TRACE(testing::Message() << distance << " at " << timeScale);
            engine->time().setTimeScale(timeScale);
            button->transform().setLocalPosition({0.f, 0.f, 0.f});
            holder->setActive(false);
            // Show() left the holder last in the pass before, so it goes back to the front to make
            // the move to index 1 visible again.
            holder->setSiblingIndex(0);
            SideBarSlide slide(*button, distance);
            int inCalls = 0;
            slide.Show([&] { ++inCalls; });
            EXPECT_TRUE(holder->activeSelf());
            EXPECT_EQ(holder->siblingIndex(), 1u) << "last among its siblings";
            // Half of the quarter second, so about half the distance; the wide tolerance leaves
            // room for frame steps. The next 0.15 makes 0.275 in all, just past the end.
            run(0.125f);
            EXPECT_NEAR(x(), distance / 2.f, std::abs(distance) * 0.15f);
            run(0.15f);
            EXPECT_NEAR(x(), distance, 0.01f);
            EXPECT_EQ(inCalls, 1);

            int outCalls = 0;
            slide.Hide([&] { ++outCalls; });
            // 0.1 is still inside the slide back, and the 0.2 after it brings the total to 0.3,
            // past the quarter second.
            run(0.1f);
            EXPECT_TRUE(holder->activeSelf()) << "on while it slides back";
            run(0.2f);
            EXPECT_NEAR(x(), 0.f, 0.01f);
            EXPECT_FALSE(holder->activeSelf());
            EXPECT_EQ(outCalls, 1);
        }
    }
}

TEST_F(SideBarTest, AHideDuringTheSlideInEndsWhereTheButtonStartedAndPlaceOutIsInstant)
{
    SideBarSlide slide(*button, SideBarSlide::kOfferDistance);
    slide.Show();
    run(0.1f);
    // The slide in is cut at 0.1 of its 0.25 seconds. Going back by the full distance from there
    // would overshoot, so the hide must aim at the starting position.
    slide.Hide();
    run(0.3f);
    EXPECT_NEAR(x(), 0.f, 0.01f) << "no drift from a cut slide";
    EXPECT_FALSE(holder->activeSelf());

    slide.PlaceOut();
    EXPECT_NEAR(x(), SideBarSlide::kOfferDistance, 0.01f);
    EXPECT_FALSE(holder->activeSelf()) << "the holder is left as it is";
}

TEST_F(SideBarTest, ThePulseWaitsFiveGameSecondsThenSwingsFourTimesAndStartsAgain)
{
    holder->setActive(true);
    // Each point: game seconds since the start, the scale then.
    struct Point {
        float at;
        float scale;
    };
    // One round lasts six game seconds: five of waiting, then up, down, up and down at a quarter
    // second each. The peaks fall at 5.25 and 5.75, and the second round peaks at 11.25.
    const Point timeline[] = {
        {4.9f, 1.f},   {5.25f, 1.1f}, {5.5f, 1.f},    {5.75f, 1.1f}, {6.f, 1.f},
        {10.9f, 1.f},  {11.25f, 1.1f}, {12.f, 1.f},
    };
    for (const float timeScale : {1.f, 2.f}) {
        SCOPED_TRACE(timeScale);
        engine->time().setTimeScale(timeScale);
        SideBarPulse pulse;
        pulse.Start(*button);
        float game = 0.f;
        for (const Point& p : timeline) {
            // Points are absolute game times, so only the step since the last one is run: from 4.9
            // to 5.25 is 0.35 game seconds, or 0.175 real ones at scale 2.
            run((p.at - game) / timeScale);
            game = p.at;
            EXPECT_NEAR(scale(), p.scale, 0.035f) << "at " << p.at;
        }
        EXPECT_TRUE(pulse.running());
        run(0.1f);
        pulse.Stop();
        EXPECT_FLOAT_EQ(scale(), 1.f);
        run(6.f);
        EXPECT_FLOAT_EQ(scale(), 1.f) << "stopped for good";
        EXPECT_FALSE(pulse.running());
    }
}

TEST_F(SideBarTest, APulseOnAButtonThatGoesAwayEndsQuietly)
{
    auto pulse = std::make_unique<SideBarPulse>();
    pulse->Start(*button);
    run(5.3f);
    // Destroys the button along with its holder at 5.3, in the middle of a swing, so the pulse has
    // to notice that its target is gone.
    scene().destroy(*holder);
    run(6.f);
    EXPECT_FALSE(pulse->running());
    // Released here, while the engine still runs and the button is already gone, so the pulse's
    // destructor is covered too.
    pulse.reset();
}

}  // namespace
