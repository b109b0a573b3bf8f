// The first-run tutorial on the real game from an empty save, played by tapping where it waits.
#include "GuideDriver.h"

#include "engine/platform/DateTime.h"
#include "framework/client/MyClient.h"
#include "framework/sdk/ThinkingSDK.h"
#include "simulation/facility/StaffData.h"
#include "ui/management/StaffMarketItem.h"
#include "ui/management/UISatffMarket.h"

#include <gtest/gtest.h>

#include <algorithm>

using uitest::Guide;
using uitest::TapWhereTheGuideWaits;
using uitest::UiGame;

namespace {

const engine::DateTime kToday{2026, 3, 14, 9, 30, 0};

class FirstRunGuideTest : public ::testing::Test {
protected:
    FirstRunGuideTest() : game(FirstRun()) {}

    static UiGame::Options FirstRun()
    {
        UiGame::Options options;
        options.guide = false;
        options.signIn = true;
        options.now = kToday;
        return options;
    }
    // Taps until the tutorial stands at that step, waiting for a tap; false if it never does.
    bool TapUntilStep(int step)
    {
        for (int taps = 0; taps < 40; ++taps) {
            if (!uitest::RunUntilTheGuideWaits(game)) return false;
            if (Guide()->id == step) return true;
            if (!TapWhereTheGuideWaits(game)) return false;
        }
        return false;
    }
    int Funnels() const
    {
        const auto events = game.Events();
        return static_cast<int>(std::count(events.begin(), events.end(), "Funnel"));
    }
    UISatffMarket* Market() { return UiGame::Panel<UISatffMarket>(EUITYPE::UIStaffMarket); }
    float Money() { return game.Manager().GetMoney(); }

    UiGame game;
};

}  // namespace

TEST_F(FirstRunGuideTest, TheWholeTutorialHiresStartsTheSchoolAndStoresItsMarkers)
{
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 60.f));
    EXPECT_EQ(Guide()->GuideType, 1);
    EXPECT_EQ(UiGame::Main(), nullptr);  // the map is loaded, not begun
    const int funnelsBefore = Funnels();

    // Step 3: the receptionist is hired at the tutorial candidate's price.
    ASSERT_TRUE(TapUntilStep(3));
    ASSERT_TRUE(TapWhereTheGuideWaits(game));  // the hand over the office opens its panel
    ASSERT_TRUE(TapWhereTheGuideWaits(game));  // the change-staff button opens the market
    ASSERT_NE(Market(), nullptr);
    EXPECT_FALSE(Market()->btnRefresh->gameObject().activeSelf());
    const float before = Money();
    const int price = Market()->staffMarketItems[0]->_staff.Cost;
    EXPECT_GT(price, 0);
    ASSERT_TRUE(TapWhereTheGuideWaits(game));  // the hire
    EXPECT_FLOAT_EQ(Money(), before - static_cast<float>(price));
    EXPECT_TRUE(game.Prefs().hasKey("M1baomingtai0CurStaff"));
    EXPECT_EQ(Market(), nullptr);

    // Step 5 moves on once the tutorial student is registered by the new receptionist.
    ASSERT_TRUE(TapUntilStep(6));
    EXPECT_TRUE(Guide()->isRegistr);
    EXPECT_EQ(game.Manager().CurStudentCount(), 1);

    // Steps 8 to 12: the coach's market, its free refresh, the free three-star coach.
    ASSERT_TRUE(TapUntilStep(10));
    ASSERT_NE(Market(), nullptr);
    EXPECT_EQ(game.Prefs().getInt("Guide4New", 0), 6);
    ASSERT_TRUE(TapWhereTheGuideWaits(game));  // refresh
    EXPECT_EQ(game.Prefs().getInt("Guide4New", 0), 9);
    ASSERT_TRUE(TapUntilStep(12));
    const StaffMarketItem* card = Market()->staffMarketItems[0].get();
    EXPECT_EQ(card->_staff.Star, 3);
    const float beforeCoach = Money();
    const std::string post = Market()->EID;
    ASSERT_TRUE(TapWhereTheGuideWaits(game));
    EXPECT_FLOAT_EQ(Money(), beforeCoach);
    EXPECT_TRUE(game.Prefs().hasKey(post + "CurStaff"));

    // Step 13: the day's sign-in, marked as offered today; the tutorial waits for it to go.
    ASSERT_TRUE(game.RunUntil([] { return UiGame::Panel<UIBase>(EUITYPE::UIDaily) != nullptr; }, 3.f));
    EXPECT_EQ(game.Prefs().getInt("Daily" + kToday.formatYMD(), 0), 1);
    EXPECT_FALSE(game.Prefs().hasKey("DailyGuide"));
    UIManager::Instance->CloseUI(EUITYPE::UIDaily);
    ASSERT_TRUE(TapUntilStep(13));  // its last text written
    EXPECT_EQ(game.Prefs().getInt("DailyGuide", 0), 1);
    EXPECT_FALSE(game.Prefs().hasKey("GUIDE"));

    // Step 14 begins the school; the last hand lies on the task button.
    ASSERT_TRUE(TapWhereTheGuideWaits(game));
    ASSERT_TRUE(game.RunUntil([] { return Guide() && uitest::HandOut(*Guide()); }, 3.f));
    EXPECT_EQ(game.Prefs().getInt("GUIDE", 0), 1);
    UIMain* main = UiGame::Main();
    ASSERT_NE(main, nullptr);
    const engine::Vector3 hand = Guide()->btnGuide->transform().position();
    const engine::Vector3 task = main->btnTask->transform().position();
    EXPECT_FLOAT_EQ(hand.x, task.x);
    EXPECT_FLOAT_EQ(hand.y, task.y);
    EXPECT_FALSE(game.Prefs().hasKey("af_complete_newbie"));
    ASSERT_TRUE(TapWhereTheGuideWaits(game));
    game.Tick(2);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_NE(UiGame::Panel<UIBase>(EUITYPE::UITask), nullptr);
    EXPECT_EQ(game.Prefs().getInt("af_complete_newbie", 0), 1);
    EXPECT_FALSE(MyClient::IsGuide);
    EXPECT_FALSE(game.Manager().IsInGuide);
    EXPECT_EQ(Funnels() - funnelsBefore, 25);
    // Read by the analytics front: the once-only event is not sent again.
    GF::ThinkingSDK::Instance->SendOnceEvent("af_complete_newbie", "", "");
    const auto events = game.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "af_complete_newbie"), 1);

    // Read by the main screen: the day's sign-in is not offered again today.
    UIManager::Instance->CloseUI(EUITYPE::UITask);
    game.RunFor(3.f);
    EXPECT_EQ(UiGame::Panel<UIBase>(EUITYPE::UIDaily), nullptr);
}

// With no money at all the receptionist is still hired, for nothing, so step 5 does not wait
// for ever for a registration that could never come.
TEST_F(FirstRunGuideTest, AReceptionistTheSchoolCannotPayIsHiredForNothing)
{
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 60.f));
    ASSERT_TRUE(TapUntilStep(3));
    ASSERT_TRUE(TapWhereTheGuideWaits(game));
    ASSERT_TRUE(TapWhereTheGuideWaits(game));
    game.Manager().SetMoney(0.f);
    ASSERT_TRUE(TapWhereTheGuideWaits(game));
    EXPECT_FLOAT_EQ(Money(), 0.f);
    EXPECT_TRUE(game.Prefs().hasKey("M1baomingtai0CurStaff"));
    EXPECT_TRUE(TapUntilStep(6));
    // No shortfall road was taken: no further guide is waiting in line.
    EXPECT_FALSE(game.Prefs().hasKey("GodManGuide"));
}

// A first run whose facility is gone still begins the school and closes the tutorial.
TEST_F(FirstRunGuideTest, AFirstRunWhoseTargetIsGoneBeginsTheSchoolAndEnds)
{
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 60.f));
    ASSERT_TRUE(TapUntilStep(3));
    ASSERT_TRUE(TapWhereTheGuideWaits(game));  // the office's panel opens
    UIManager::Instance->CloseUI(EUITYPE::UIEquipmentLevelUp);
    game.RunFor(1.f);
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_EQ(game.Prefs().getInt("GUIDE", 0), 1);
    EXPECT_TRUE(game.RunUntil([] { return UiGame::Main() != nullptr; }, 2.f));
    EXPECT_FALSE(MyClient::IsGuide);
}
