/*
 * Checks how time away turns into money, first through UIOffline's static functions with fixed
 * inputs, then through the real popup in a running game. MyClient::offlineTime is the shared
 * input: Open writes it before it opens the panel. The popup tests read the balance before the
 * taps and again once Gone reports the panel closed, because the payment falls due at the end of
 * the closing.
 */
#include "../UiGame.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "simulation/facility/Map.h"
#include "ui/start/UIOffline.h"

#include <gtest/gtest.h>

using uitest::UiGame;

TEST(OfflineMoney, FullRateForTwoHoursThenFiveMinutesPerEightHours)
{
    // With 60 minutes for two hours and a gain of 100, 3600 s gives half of 6000. 36000 s is eight
    // hours past the two, which adds 5 x 100 for 6500.
    struct Case {
        int seconds;
        int gain;
        double money;
    };
    // P = 60 minutes of income for two hours away.
    const Case cases[] = {
        {3600, 100, 3000.0},      {7200, 100, 6000.0}, {36000, 100, 6500.0},
        {300, 100, 6000.0 / 24},  // the least that opens the popup
        {36000, 20000, 60.0 * 20000 + 100000.0},  // wide enough: no wrap-around
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_DOUBLE_EQ(UIOffline::OfflineMoney(c.seconds, c.gain, 60.f), c.money);
    }
}

TEST(OfflineMoney, TheNoteSpeaksOfTenHoursWithoutTouchingOtherNumbers)
{
    EXPECT_EQ(UIOffline::TenHourNote("at most 2 hours"), "at most 10 hours");
    EXPECT_EQ(UIOffline::TenHourNote("离线收益最多累计2小时"), "离线收益最多累计10小时");
    // A digit next to the 2 makes it part of another number, so 12 and 2022 stay. The Chinese text
    // shows that no space is needed around it.
    EXPECT_EQ(UIOffline::TenHourNote("2 of 12 or 2022"), "10 of 12 or 2022");
}

namespace {

class OfflinePopupTest : public ::testing::Test {
protected:
    OfflinePopupTest() : game(UiGame::Options{})
    {
        // A constructor cannot hold an ASSERT, so the outcome is kept and each test asserts it
        // first.
        started = game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); });
    }

    UIOffline& Open(int seconds)
    {
        MyClient::offlineTime = seconds;
        return dynamic_cast<UIOffline&>(UIManager::Instance->OpenUI(EUITYPE::UIOffline));
    }
    float Money() { return game.Manager().GetMoney(); }
    float Expected(int seconds)
    {
        const float p = GF::DataManager::Instance().GetAdsParameter(6)->Parameter1;
        return static_cast<float>(UIOffline::OfflineMoney(seconds, GF::Map::Instance->GetTotalGain(1), p));
    }
    static bool Gone() { return UiGame::Panel<UIOffline>(EUITYPE::UIOffline) == nullptr; }

    UiGame game;
    bool started = false;
};

}  // namespace

TEST_F(OfflinePopupTest, TakePaysOnceWhenTheClosingEndsAndClearsTheTimeAway)
{
    ASSERT_TRUE(started);
    UIOffline& popup = Open(3600);
    const float expected = Expected(3600);
    EXPECT_FLOAT_EQ(popup.money, expected);
    EXPECT_EQ(popup.txtTime->text(), "You were away for 01 h 00 min");
    EXPECT_EQ(popup.txtTips->text(), "Offline earnings build up for at most 10 hours.");
    EXPECT_TRUE(popup.btnAds->gameObject().child(1)->activeSelf()) << "free marker";
    game.RunFor(0.3f);

    const float before = Money();
    popup.OnGetClick();
    // The first tap has begun the closing; neither a second take nor the offer may add to the sum.
    popup.OnGetClick();
    popup.OnAdsClick();
    EXPECT_FLOAT_EQ(Money(), before) << "paid when the closing motion ends";
    ASSERT_TRUE(game.RunUntil(Gone, 1.f));
    EXPECT_NEAR(Money(), before + expected, 0.5f);
    EXPECT_EQ(MyClient::offlineTime, 0);
}

TEST_F(OfflinePopupTest, DoublePaysTwiceTheSumOnceWhateverTheTaps)
{
    ASSERT_TRUE(started);
    UIOffline& popup = Open(36000);
    const float expected = Expected(36000);
    game.RunFor(0.3f);
    const float before = Money();
    popup.OnAdsClick();
    popup.OnAdsClick();
    popup.OnGetClick();
    ASSERT_TRUE(game.RunUntil(Gone, 1.f));
    // Twice the sum, not three or four times: the repeated offer tap and the late take tap must
    // add nothing.
    EXPECT_NEAR(Money(), before + 2.f * expected, 1.f);
}
