/*
 * Checks three map decorations: arrows that rise during a speed-up, a lion statue that shows a
 * toast when tapped, and a fountain with a scrolling texture. Each test builds its objects by
 * hand, runs a frame so that the components start, and then advances real time in steps of 1/30 s.
 * Game time is real time multiplied by the time scale, so at scale 2 the waits written here cover
 * twice as much animation.
 */
#include "stations/events/Fountain.h"
#include "stations/events/Lion.h"
#include "stations/events/SpeedUpObj.h"

#include "EventsFixture.h"
#include "engine/core/Scene.h"
#include "engine/media/Renderer.h"
#include "engine/media/RendererTweens.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"

#include <memory>

namespace {

using engine::GameObject;

class DecorationsTest : public eventstest::EventsTest {
protected:
    // The template arrow is the effect's first child and has zero scale, so the copies can be told
    // from it by index and size. The frame at the end lets the component start before a
    // notification is sent.
    SpeedUpObj& arrows()
    {
        GameObject& effect = scene().createObject("SpeedUpObj");
        GameObject& arrow = scene().createObject("arrow", &effect);
        arrow.transform().setLocalScale({});
        SpeedUpObj& s = effect.addComponent<SpeedUpObj>();
        s._renderer = &arrow.addComponent<engine::SpriteRenderer>();
        frames(1);
        return s;
    }
    static void speedUp(bool on) { GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::SpeedUp, on); }
    // Arrows on their way up now: copies of the template that are not back in the pool.
    static int rising(const SpeedUpObj& s) { return static_cast<int>(s.gameObject().childCount()) - 1 - static_cast<int>(s._upPool.size()); }
};

// One arrow every 0.5 s of game time, each living 2 s and then reused: four at a time, a second
// chain doubles that, and the end removes every copy.
TEST_F(DecorationsTest, SpeedUpArrowsRiseOnGameTimeFromAPool)
{
    SpeedUpObj& s = arrows();
    speedUp(true);
    runReal(1.9f);
    // Arrows starting at 0, 0.5, 1 and 1.5 s are all still alive at 1.9 s, as the first one ends
    // at 2 s.
    EXPECT_EQ(rising(s), 4);
    GameObject* first = s.gameObject().child(1);
    // A height of 0.95 after 1.9 s fits a rise of 0.5 per second by an arrow that started at once.
    EXPECT_NEAR(first->transform().localPosition().z, 0.95f, 0.05f);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1.f);
    runReal(10.f);
    // Six children are the template and five copies. Without reuse, nearly 12 s at two arrows a
    // second would have left about 24 copies.
    EXPECT_LE(s.gameObject().childCount(), 6u) << "copies are reused";
    EXPECT_GE(rising(s), 3);
    EXPECT_LE(rising(s), 5);
    speedUp(true);
    runReal(3.f);
    EXPECT_GE(rising(s), 7) << "two chains";
    // A single end notification must stop both chains, and the 2 s wait below shows that neither
    // starts another arrow later.
    speedUp(false);
    frames(1);
    EXPECT_EQ(s.gameObject().childCount(), 1u) << "only the template stays";
    EXPECT_TRUE(s._upPool.empty());
    runReal(2.f);
    EXPECT_EQ(s.gameObject().childCount(), 1u);
    // At double speed one arrow starts every 0.25 s of real time.
    engine->time().setTimeScale(2.f);
    speedUp(true);
    runReal(0.95f);
    EXPECT_EQ(rising(s), 4);
}

TEST_F(DecorationsTest, TheLionStandsOnceDayOneIsCollectedAndSpeaksWhenTapped)
{
    auto statue = [&] {
        GameObject& o = target("Lion", {});
        o.transform().setLocalScale({});
        GameObject& toast = scene().createObject("toast", &o);
        toast.transform().setLocalScale({});
        o.addComponent<Lion>().Toast = &toast;
        frames(1);
        return &o;
    };
    GameObject* hidden = statue();
    EXPECT_FLOAT_EQ(hidden->transform().localScale().x, 0.f);
    // Both statues stand at the same point, so the first is removed before the second is built and
    // tapped.
    scene().destroy(*hidden);
    frames(1);
    prefs().setInt("Daily1", 1);
    GameObject* lion = statue();
    EXPECT_FLOAT_EQ(lion->transform().localScale().x, 1.f);
    GameObject& toast = *lion->child(0);
    engine->time().setTimeScale(2.f);
    tap(*lion);
    // At scale 2 the three waits end roughly 0.3, 1.9 and 2.7 s of game time after the tap: after
    // the toast has grown, during its hold, and after it has shrunk.
    runReal(0.15f);
    EXPECT_NEAR(toast.transform().localScale().x, 10.f, 0.01f) << "0.25 s of game time";
    runReal(0.8f);
    EXPECT_NEAR(toast.transform().localScale().x, 10.f, 0.01f) << "held 2 s of game time";
    runReal(0.4f);
    EXPECT_NEAR(toast.transform().localScale().x, 0.f, 0.01f);
}

TEST_F(DecorationsTest, TheFountainScrollsItsTextureWithoutEnd)
{
    GameObject& water = scene().createObject("water");
    auto& renderer = water.addComponent<engine::MeshRenderer>();
    renderer.setSharedMaterial(std::make_shared<engine::Material>());
    water.addComponent<Fountain>().duration = 2.f;
    frames(1);
    runReal(1.f);
    EXPECT_NEAR(renderer.getTextureOffset(engine::RendererTweens::kMainTexture).y, 0.5f, 0.03f);
    // By now 2.5 s have passed, which is 1.25 rounds of 2 s, so the offset has wrapped to 0.25.
    runReal(1.5f);
    EXPECT_NEAR(renderer.getTextureOffset(engine::RendererTweens::kMainTexture).y, 0.25f, 0.03f) << "from the start again";
    // Two frames run after the water is gone, when a scroll still going would have no renderer to
    // write to.
    scene().destroy(water);
    frames(2);
}

}  // namespace
