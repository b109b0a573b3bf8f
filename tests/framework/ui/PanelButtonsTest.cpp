#include "PanelTestFixture.h"

#include "data/DataManager.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/ButtonAudio.h"

#include <algorithm>
#include <string>
#include <vector>

using paneltest::PanelTest;
using paneltest::TestPanel;

namespace {

class PanelButtonsTest : public PanelTest {
protected:
    PanelButtonsTest()
    {
        engine::GameObject& audio = scene().createObject("Audio");
        engine::GameObject& sfx = scene().createObject("SFX", &audio);
        engine::Scene::Batch batch(scene());
        auto& source = sfx.addComponent<engine::AudioSource>();
        audio.addComponent<AudioManager>().soundSource = &source;
    }

    int oneShots(const std::string& clip) const
    {
        int n = 0;
        for (const auto& e : engine->mixer().events())
            if (e.clip == clip && e.kind == engine::AudioEvent::Kind::OneShot && e.source == "Audio/SFX") ++n;
        return n;
    }
};

}  // namespace

TEST_F(PanelButtonsTest, ButtonsOfAnEnteredPanelClickWithTheSound)
{
    TestPanel& panel = open(EUITYPE::UIMain);
    engine::GameObject& later = *panel.gameObject().findChild("btnLater");
    // Inactive buttons get their sound too, for when they are shown.
    EXPECT_NE(later.getComponent<ButtonAudio>(), nullptr);

    engine::EventSystem& events = engine->events();
    ASSERT_TRUE(events.click("UIRoot/MainRoot/UIMain/btnSound"));
    EXPECT_EQ(oneShots("BTN"), 1);

    // A toggle (its sound set on the template) sounds when switched on, not when switched off.
    ASSERT_TRUE(events.click("UIRoot/MainRoot/UIMain/tglMusic"));
    ASSERT_TRUE(events.click("UIRoot/MainRoot/UIMain/tglMusic"));
    EXPECT_EQ(oneShots("BTN"), 2);

    // The hidden one sounds once shown, and exactly once per click.
    later.setActive(true);
    ASSERT_TRUE(events.click("UIRoot/MainRoot/UIMain/btnLater"));
    EXPECT_EQ(oneShots("BTN"), 3);
}

// Rows: the offer delay of the configuration, the panel's own delay, the game's time scale.
// The reveal runs on real time, so a paused or doubled game changes nothing.
TEST_F(PanelButtonsTest, DelayedButtonShowsAfterTheOfferDelayInRealTime)
{
    struct Case {
        int adsDelay;
        float delay;
        float timeScale;
    };
    const std::vector<Case> cases = {{3, 1.f, 0.f}, {2, 0.5f, 2.f}, {0, 0.f, 1.f}};
    int& adsDelay = GF::DataManager::Instance().config.AdsDelay;
    const int shipped = adsDelay;

    for (const Case& c : cases) {
        SCOPED_TRACE("AdsDelay " + std::to_string(c.adsDelay) + " + " + std::to_string(c.delay) + " at time scale " +
                     std::to_string(c.timeScale));
        manager->CloseUI(EUITYPE::UIMain);
        frames(1);
        adsDelay = c.adsDelay;
        engine->time().setTimeScale(c.timeScale);
        TestPanel& panel = open(EUITYPE::UIMain);
        engine::GameObject& later = *panel.gameObject().findChild("btnLater");
        later.transform().setLocalScale({0, 0, 0});  // hidden by the caller, as the panels do

        panel.Delay2ShowButton(*later.getComponent<engine::Button>(), c.delay);
        const float wait = static_cast<float>(c.adsDelay) + c.delay;
        engine->run(wait - 0.1f);
        EXPECT_FALSE(later.activeSelf());
        engine->run(0.15f);
        EXPECT_TRUE(later.activeSelf());

        // Out-back: it overshoots on the way and settles at 1 after 0.25 s.
        float largest = 0.f;
        for (int i = 0; i < 9; ++i) {
            frames(1);
            largest = std::max(largest, later.transform().localScale().x);
        }
        EXPECT_GT(largest, 1.02f);
        EXPECT_FLOAT_EQ(later.transform().localScale().x, 1.f);
    }
    adsDelay = shipped;
}

TEST_F(PanelButtonsTest, ExitCancelsAPendingReveal)
{
    TestPanel& panel = open(EUITYPE::UIMain);
    // A button that outlives the panel shows the reveal is cancelled, not merely orphaned.
    engine::GameObject& outside = scene().createObject("Outside");
    auto& button = outside.addComponent<engine::Button>();
    outside.setActive(false);

    panel.Delay2ShowButton(button, 0.f);
    EXPECT_TRUE(panel.showButtonTween.isActive());
    engine->run(1.f);
    manager->CloseUI(EUITYPE::UIMain);
    EXPECT_FALSE(panel.showButtonTween.isActive());
    engine->run(5.f);
    EXPECT_FALSE(outside.activeSelf());
}
