/*
 * Plays the seven day sign-in calendar in a whole game, from the day offered to the reward paid.
 * Each game starts with a number of days already claimed, and the panel is opened once the loading
 * screen is gone. The tests then use its claim and doubling handlers and look at the stored days,
 * the balance and the lions in the scene. Claims are stored under "Daily" and a day counted from
 * 0, and "DailyOver" marks the end.
 */
#include "../UiGame.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "stations/events/Lion.h"
#include "ui/start/DailyItem.h"
#include "ui/start/UIDaily.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using uitest::UiGame;

namespace {

UiGame::Options Claimed(int days)
{
    UiGame::Options options;
    options.signIn = true;
    // Claimed(2) stores "Daily0" and "Daily1", so the day offered next is number 2, the third.
    for (int i = 0; i < days; ++i) options.stored["Daily" + std::to_string(i)] = 1;
    return options;
}

class DailySignInTest : public ::testing::Test {
protected:
    // The main screen up and the loading screen gone, so a popup gets the focus.
    static bool Started(UiGame& game)
    {
        return game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); });
    }
    UIDaily& Open() { return dynamic_cast<UIDaily&>(UIManager::Instance->OpenUI(EUITYPE::UIDaily)); }
    static bool Gone() { return UiGame::Panel<UIDaily>(EUITYPE::UIDaily) == nullptr; }
    // A button can be active and still be scaled to nothing, so both are checked.
    static bool Shown(const engine::Ref<engine::Button>& b)
    {
        return b->gameObject().activeSelf() && b->gameObject().transform().localScale().x > 0.f;
    }
};

}  // namespace

TEST_F(DailySignInTest, EachOpeningOffersTheFirstUnclaimedDay)
{
    struct Case {
        int claimed;
        bool takeAtOnce;
        bool doubleShown;
    };
    // The first two days offer the plain claim at once; on the later days tried here the doubling
    // button shows first.
    for (const Case c : {Case{0, true, false}, Case{1, true, false}, Case{2, false, true}, Case{6, false, true}}) {
        SCOPED_TRACE(c.claimed);
        UiGame game(Claimed(c.claimed));
        ASSERT_TRUE(Started(game));
        UIDaily& daily = Open();
        EXPECT_EQ(daily.day, c.claimed);
        EXPECT_EQ(daily.GetDayCount, c.claimed);
        EXPECT_EQ(Shown(daily.btnGet), c.takeAtOnce);
        EXPECT_EQ(daily.btnDouble->gameObject().activeSelf(), c.doubleShown);
        for (int i = 0; i < UIDaily::kDays; ++i) {
            const DailyItem& cell = *daily.dailyItem[static_cast<std::size_t>(i)];
            EXPECT_EQ(cell.toggle->isOn(), i == c.claimed) << i;
            // The claimed mark is checked on the first six cells only.
            if (i < 6) {
                EXPECT_EQ(cell.objGet->activeSelf(), i < c.claimed) << i;
            }
        }
        EXPECT_EQ(daily.dailyItem[1]->txtReward->text(), "") << "the lion's day shows no number";
        if (!c.takeAtOnce) {
            // On a day with doubling the plain claim appears after the configured delay; the extra
            // 0.4 s leave room for it to grow.
            game.RunFor(static_cast<float>(GF::DataManager::Instance().config.AdsDelay) + 0.4f);
            EXPECT_TRUE(Shown(daily.btnGet));
        }
    }
}

TEST_F(DailySignInTest, ClaimPaysTheDayAndDoublingNeverChangesTheTable)
{
    UiGame game(Claimed(2));
    ASSERT_TRUE(Started(game));
    GF::DailyData& record = GF::DataManager::Instance().GetDailyData(2);
    // A copy taken before the claim. The record above is a reference to the live entry, so
    // comparing the two shows whether doubling wrote into the table.
    const GF::DailyData table = record;
    const float money = game.Manager().GetMoney();
    const float diamonds = game.Manager().GetDiamond();
    UIDaily& daily = Open();
    game.RunFor(0.3f);
    daily.OnAdsClick();
    daily.OnAdsClick();
    // Three taps in one frame pay a single doubled reward: the checks below expect 2 x
    // RewardNumber, not more.
    daily.OnGetClick();
    EXPECT_EQ(game.Prefs().getInt("Daily2", 0), 1) << "claimed on the tap, before the closing";
    ASSERT_TRUE(game.RunUntil(Gone, 1.f));
    EXPECT_FLOAT_EQ(record.RewardNumber, table.RewardNumber);
    if (table.RewardType == 0) {
        EXPECT_NEAR(game.Manager().GetMoney(), money + 2.f * table.RewardNumber, 1.f);
    }
    // Diamonds are added with a delay, so they get another 1.5 s, while money is compared right
    // after the closing.
    if (table.RewardType == 1) {
        game.RunFor(1.5f);
        EXPECT_NEAR(game.Manager().GetDiamond(), diamonds + 2.f * table.RewardNumber, 0.01f);
    }
    EXPECT_EQ(game.Prefs().getInt("DailyOver", 0), 0);
}

TEST_F(DailySignInTest, TheSecondDaysClaimRaisesTheLions)
{
    UiGame game(Claimed(1));
    ASSERT_TRUE(Started(game));
    std::vector<engine::GameObject*> lions;
    game.Engine().scene().forEachObject([&](engine::GameObject& o) {
        if (o.getComponent<Lion>()) lions.push_back(&o);
    });
    // With no lions the loops below would pass without checking anything.
    ASSERT_FALSE(lions.empty());
    // The lions are in the scene from the start but scaled to zero; the claim brings them to full
    // size.
    for (engine::GameObject* lion : lions) EXPECT_EQ(lion->transform().localScale().x, 0.f);
    UIDaily& daily = Open();
    game.RunFor(0.3f);
    daily.OnGetClick();
    game.RunFor(0.5f);
    for (engine::GameObject* lion : lions) EXPECT_FLOAT_EQ(lion->transform().localScale().x, 1.f);
}

TEST_F(DailySignInTest, TheSeventhClaimEndsTheCalendarAndAnEighthOpeningOffersNothing)
{
    {
        // The inner block ends this game before the next one is created.
        UiGame game(Claimed(6));
        ASSERT_TRUE(Started(game));
        UIDaily& daily = Open();
        game.RunFor(0.3f);
        daily.OnGetClick();
        EXPECT_EQ(game.Prefs().getInt("DailyOver", 0), 1);
        ASSERT_TRUE(game.RunUntil(Gone, 1.f));
    }
    UiGame lost(Claimed(7));  // "DailyOver" lost, every day claimed
    ASSERT_TRUE(Started(lost));
    // The returned reference is dropped on purpose, since the panel closes itself within the next
    // two ticks.
    Open();
    lost.Tick(2);
    EXPECT_TRUE(Gone());
    // With no day left to offer, the opening stores the missing end mark again.
    EXPECT_EQ(lost.Prefs().getInt("DailyOver", 0), 1);
}
