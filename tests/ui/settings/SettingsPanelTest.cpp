/*
 * Drives the settings panel and the shop in a whole game, and checks that what is tapped reaches
 * the stored values, the device and the balance. The fixture plays up to a main screen without the
 * loading screen, and each test opens its panel through the UI manager. Some taps go through the
 * event system by object path, others call the handler directly.
 */
#include "../UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "ui/settings/UIGM.h"
#include "ui/settings/UISeting.h"
#include "ui/settings/UIShop.h"

#include <gtest/gtest.h>

#include <string>

using uitest::UiGame;

namespace {

UiGame::Options Quiet()
{
    UiGame::Options options;
    // Marks the sign-in calendar as finished, the value its seventh claim stores.
    options.stored["DailyOver"] = 1;
    return options;
}

class SettingsPanelTest : public ::testing::Test {
protected:
    SettingsPanelTest() : game(Quiet())
    {
        // ASSERT cannot be used in a constructor, so the outcome is kept and each test asserts it
        // first. The loading screen is waited for only if the main screen was reached.
        started = game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); });
    }

    // A cast to a reference throws when the panel is of another type, so the result needs no null
    // check.
    UISeting& Open() { return dynamic_cast<UISeting&>(UIManager::Instance->OpenUI(EUITYPE::UISetting)); }
    static bool Closed(EUITYPE type) { return UiGame::Panel<UIBase>(type) == nullptr; }

    UiGame game;
    bool started = false;
};

}  // namespace

TEST_F(SettingsPanelTest, TogglesShowTheStoredSwitchesAndPersistThem)
{
    ASSERT_TRUE(started);
    UISeting& panel = Open();
    for (auto* mark : {&panel.objMusicOn, &panel.objSoundOn, &panel.objShakeOn}) EXPECT_TRUE((*mark)->activeSelf());
    for (auto* mark : {&panel.objMusicOff, &panel.objSoundOff, &panel.objShakeOff}) EXPECT_FALSE((*mark)->activeSelf());
    EXPECT_FLOAT_EQ(panel.UITop->value(), 0.f);

    game.RunFor(0.3f);  // popped in: the toggles can be tapped
    game.Engine().events().click(panel.btnMusic->gameObject().path());
    game.Engine().events().click(panel.btnSound->gameObject().path());
    game.Engine().events().click(panel.btnShake->gameObject().path());
    // The default is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(game.Prefs().getInt("BGM", 1), 0);
    EXPECT_EQ(game.Prefs().getInt("SFX", 1), 0);
    EXPECT_EQ(game.Prefs().getInt("Vibrate", 1), 0);
    EXPECT_TRUE(panel.objMusicOff->activeSelf());
    EXPECT_FALSE(panel.objMusicOn->activeSelf());
    panel.UITop->setValue(2.f);
    EXPECT_FLOAT_EQ(game.Prefs().getFloat("UITop", 0.f), 2.f);

    panel.Close();
    // The second call falls into the closing that the first one started.
    panel.Close();
    ASSERT_TRUE(game.RunUntil([] { return Closed(EUITYPE::UISetting); }, 1.f));
    UISeting& again = Open();
    EXPECT_TRUE(again.objMusicOff->activeSelf()) << "the switch is remembered";
    EXPECT_EQ(again.GMCount, 0) << "the count starts afresh";
    EXPECT_FLOAT_EQ(again.UITop->value(), 2.f);
}

TEST_F(SettingsPanelTest, TappingTheMusicOftenEnoughShowsTheDebugButton)
{
    ASSERT_TRUE(started);
    UISeting& panel = Open();
    ASSERT_NE(UIGM::Instance.get(), nullptr);
    // This many taps are not yet enough: the button appears on tap kDebugTaps + 1. The count
    // belongs to one opening and is back at 0 after a reopening.
    for (int i = 0; i < UISeting::kDebugTaps; ++i) panel.OnBtnMusicClick();
    EXPECT_FALSE(UIGM::Instance->btnGM->gameObject().activeSelf());
    panel.OnBtnMusicClick();
    EXPECT_TRUE(UIGM::Instance->btnGM->gameObject().activeSelf());
}

TEST_F(SettingsPanelTest, TheSupportMailEncodesItsSubject)
{
    ASSERT_TRUE(started);
    EXPECT_EQ(UISeting::MailLink("a@b.c", "Driving School Feedback"), "mailto:a@b.c?subject=Driving%20School%20Feedback");
    // Separators and line breaks become percent codes, so the whole text stays within the subject
    // and cannot begin another field of the mail.
    EXPECT_EQ(UISeting::MailLink("a@b.c", "x&cc=evil@d.e\r\nBcc: f"), "mailto:a@b.c?subject=x%26cc%3Devil%40d.e%0D%0ABcc%3A%20f");
    Open().OnEmailClick();
    const auto& urls = game.Engine().platform().device().openedUrls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], std::string("mailto:") + UISeting::kSupportAddress + "?subject=Driving%20School%20Feedback");
}

TEST_F(SettingsPanelTest, TheShopsFreeDiamondsOncePerDay)
{
    ASSERT_TRUE(started);
    auto& shop = dynamic_cast<UIShop&>(UIManager::Instance->OpenUI(EUITYPE::UIShop));
    EXPECT_TRUE(shop.objFreeTips->activeSelf());
    const float before = game.Manager().GetDiamond();
    shop.OnFreeDiamondClick();
    // The second tap comes before the first has been paid out and must add nothing.
    shop.OnFreeDiamondClick();
    // The balance is read only after this run, which gives the diamonds time to arrive.
    game.RunFor(1.5f);
    EXPECT_FLOAT_EQ(game.Manager().GetDiamond(), before + UIShop::kFreeDiamonds);
    EXPECT_EQ(game.Prefs().getInt(UIShop::FreeDiamondKey(), 0), 1);
    EXPECT_FALSE(shop.objFreeTips->activeSelf());
    EXPECT_FALSE(shop.btnFree->interactable());
}
