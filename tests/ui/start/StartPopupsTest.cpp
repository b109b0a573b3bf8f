/*
 * Drives the popups that greet a returning player, both at the start of a run and after a stay in
 * the background. AwayFor builds a save whose leaving time lies the given seconds before the
 * manual clock's now. The start tests then wait for a popup or for the main screen's isInit, while
 * the background tests pause the engine, move the clock and resume. Take closes the offline popup
 * so that whatever follows it can open.
 */
#include "../UiGame.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/ManualClock.h"
#include "ui/start/UIDaily.h"
#include "ui/start/UIOffline.h"

#include <gtest/gtest.h>

#include <string>

using uitest::UiGame;

namespace {

// The "Daily2026/03/14" keys in the tests spell this same date, so change them together.
const engine::DateTime kNow = *engine::DateTime::parseYMD("2026/03/14");

UiGame::Options AwayFor(int seconds)
{
    UiGame::Options options;
    options.signIn = true;
    // Noon keeps a short absence within the same day.
    options.now = kNow.addSeconds(12 * 3600);
    // The leaving time is stored as ticks in text form; 400 seconds away puts it at 11:53:20.
    options.storedText["OfflineTime"] = std::to_string(options.now->addSeconds(-seconds).ticks());
    return options;
}

bool Open(EUITYPE type)
{
    UIManager* ui = UIManager::Instance.get();
    // A panel already marked for destruction counts as closed, even while the manager still
    // returns it.
    return ui && ui->GetUI(type) && !ui->GetUI(type)->gameObject().destroyPending();
}

// Answers the offline popup by taking the sum.
void Take(UiGame& game)
{
    // A failed ASSERT here leaves only this helper, and the calling test carries on.
    auto* offline = UiGame::Panel<UIOffline>(EUITYPE::UIOffline);
    ASSERT_NE(offline, nullptr);
    game.RunFor(0.3f);
    offline->OnGetClick();
    ASSERT_TRUE(game.RunUntil([] { return !Open(EUITYPE::UIOffline); }, 1.f));
}

engine::ManualClock& Clock(UiGame& game) { return dynamic_cast<engine::ManualClock&>(game.Engine().platform().clock()); }

}  // namespace

TEST(StartPopupsTest, OfflineEarningsThenTheSignInOnceTheLoadingScreenIsGone)
{
    UiGame game(AwayFor(400));
    ASSERT_TRUE(game.RunToMainScreen());
    ASSERT_TRUE(game.RunUntil([] { return Open(EUITYPE::UIOffline); }, 10.f));
    EXPECT_FALSE(Open(EUITYPE::UILoading)) << "never under the loading screen";
    EXPECT_FALSE(Open(EUITYPE::UIDaily)) << "one after the other";
    EXPECT_EQ(MyClient::offlineTime, 400);
    Take(game);
    ASSERT_TRUE(game.RunUntil([] { return Open(EUITYPE::UIDaily); }, 1.f));
    EXPECT_EQ(game.Prefs().getInt("Daily2026/03/14", 0), 1);
    EXPECT_TRUE(UiGame::Main()->isInit);
}

TEST(StartPopupsTest, ShortAbsencesTodaysOfferAndAFinishedCycleOpenNothing)
{
    struct Case {
        const char* name;
        int away;
        std::string key;
        bool dailyOver;
    };
    // 299 is one second short of the 300 that open the offline popup. DailyOver silences the
    // sign-in there, while the second case relies on today's key alone.
    for (const Case& c : {Case{"299 s away", 299, "", true}, Case{"offered today", 0, "Daily2026/03/14", false},
                          Case{"cycle over", 0, "", true}}) {
        SCOPED_TRACE(c.name);
        UiGame::Options options = AwayFor(c.away);
        if (!c.key.empty()) options.stored[c.key] = 1;
        if (c.dailyOver) options.stored["DailyOver"] = 1;
        UiGame game(options);
        ASSERT_TRUE(game.RunToMainScreen());
        ASSERT_TRUE(game.RunUntil([] { return UiGame::Main()->isInit; }, 10.f));
        // Extra frames after isInit give a late popup the chance to show itself.
        game.Tick(5);
        EXPECT_FALSE(Open(EUITYPE::UIOffline));
        EXPECT_FALSE(Open(EUITYPE::UIDaily));
    }
}

TEST(StartPopupsTest, TheReturnFromTheBackgroundOffersTheTimeAwayCappedAtTenHours)
{
    UiGame::Options options = AwayFor(0);
    options.stored["DailyOver"] = 1;
    UiGame game(options);
    ASSERT_TRUE(game.RunToMainScreen());
    ASSERT_TRUE(game.RunUntil([] { return UiGame::Main()->isInit; }, 10.f));
    // Nine hours is 32400 s and passes whole; twenty hours would be 72000 s and is cut to 36000.
    // Both rounds share one game, so the first popup must be taken before the second return.
    for (const auto& [hours, expected] : {std::pair{9.0, 32400}, std::pair{20.0, 36000}}) {
        SCOPED_TRACE(hours);
        game.Engine().pause(true);
        Clock(game).advance(hours * 3600);
        game.Engine().pause(false);
        EXPECT_EQ(MyClient::offlineTime, expected);
        game.Tick();
        ASSERT_TRUE(Open(EUITYPE::UIOffline));
        Take(game);
    }
    // The clock set back: a negative time away offers nothing.
    game.Engine().pause(true);
    Clock(game).advance(-3600);
    game.Engine().pause(false);
    game.Tick(2);
    EXPECT_FALSE(Open(EUITYPE::UIOffline));
}

TEST(StartPopupsTest, AReturnBeforeTheStartPopupsAreHandledOffersNothing)
{
    UiGame game(AwayFor(0));
    ASSERT_TRUE(game.RunToMainScreen());
    // Makes sure the return really happens before isInit; otherwise the test would prove nothing.
    ASSERT_FALSE(UiGame::Main()->isInit) << "the loading screen is still up";
    game.Engine().pause(true);
    // An hour is far above the 300 s minimum, so the length of the absence is not what holds the
    // popup back.
    Clock(game).advance(3600);
    game.Engine().pause(false);
    game.Tick();
    EXPECT_FALSE(Open(EUITYPE::UIOffline));
}
