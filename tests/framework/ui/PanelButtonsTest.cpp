#include "PanelTestFixture.h"

#include "engine/core/Scene.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/ButtonAudio.h"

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
}

TEST_F(PanelButtonsTest, DelayedButtonShowsAfterTheOfferDelayInRealTime)
{
    TestPanel& panel = open(EUITYPE::UIMain);
    engine::GameObject& later = *panel.gameObject().findChild("btnLater");
    later.transform().setLocalScale({0, 0, 0});
    engine->time().setTimeScale(0.f);  // a paused game still reveals it

    panel.Delay2ShowButton(*later.getComponent<engine::Button>(), 1.f);  // 3 s of the config + 1
    engine->run(3.9f);
    EXPECT_FALSE(later.activeSelf());
    engine->run(0.2f);
    EXPECT_TRUE(later.activeSelf());
    engine->run(0.3f);
    EXPECT_FLOAT_EQ(later.transform().localScale().x, 1.f);
}

TEST_F(PanelButtonsTest, ExitCancelsAPendingReveal)
{
    TestPanel& panel = open(EUITYPE::UIMain);
    engine::GameObject& later = *panel.gameObject().findChild("btnLater");
    panel.Delay2ShowButton(*later.getComponent<engine::Button>(), 0.f);
    EXPECT_TRUE(panel.showButtonTween.isActive());
    manager->CloseUI(EUITYPE::UIMain);
    EXPECT_FALSE(panel.showButtonTween.isActive());
}
