// The hearts on the hub: the stock at each opening from the wall clock, spending, the
// countdown, the heart offer and its daily count.
#include "HubGame.h"

#include "engine/platform/LogCapture.h"
#include "engine/ui/Button.h"
#include "framework/bus/MSG.h"
#include "ui/main/UIToast.h"

#include <optional>

namespace {

using hubtest::HubGame;

// The tests share HubGame's state: the preferences "MGHP" (stock) and "MGTime" (start of the
// current wait, in ticks), a wall clock moved by hand, and the live data row, which the fixture
// restores when a test ends.
class HeartsTest : public HubGame {};

TEST_F(HeartsTest, TheStockAtEachOpeningFollowsTheWallClock)
{
    // An ASSERT cannot end a test from the fixture's constructor, so the constructor leaves its
    // outcome in started and the test body checks it before touching the game.
    ASSERT_TRUE(started);
    ASSERT_NE(row, nullptr);
    // The literal countdowns in the table below are worked out from 600 s, so a changed row has to
    // fail here first.
    ASSERT_EQ(row->Parameter1, kInterval);
    struct Case {
        const char* name;
        std::optional<int> hp;              // "MGHP"; absent when none
        std::optional<double> stampAgo;     // "MGTime", seconds before the opening
        int hearts;
        const char* countdown;              // txtCd
        int countdownLeft;                  // 0: none runs
        std::optional<double> stampAfter;   // seconds before the opening; none: not stored
        const char* rawStamp = nullptr;     // a stored text in place of stampAgo
    };
    const double P = kInterval;
    // With 600 s per heart, 100 s waited leaves 500 s, shown as 08:20. Seven hearts after 2100 s
    // gain three, reach 10 and are stamped anew. Five after 900 s gain one, and the stamp moves on
    // by 600 s to lie 300 s back. A stamp 6000 s in the future leaves 600 + 6000 = 6600 s, and the
    // minutes run past 59 to 110:00.
    const Case cases[] = {
        {"first opening ever", std::nullopt, std::nullopt, 10, "FULL", 0, std::nullopt},
        {"twelve after offers", 12, std::nullopt, 12, "FULL", 0, std::nullopt},
        {"nine, 100 s waited", 9, 100., 9, "08:20", 500, 100.},
        {"seven, three and a half intervals away", 7, 3.5 * P, 10, "FULL", 0, 0.},
        // The half interval already waited stays in the stamp.
        {"five, one and a half intervals away", 5, 1.5 * P, 6, "05:00", 300, 0.5 * P},
        {"clock set back 100 minutes", 9, -6000., 9, "110:00", 6600, -6000.},
        {"no stamp: the wait starts now", 8, std::nullopt, 8, "10:00", 600, 0.},
        {"an unreadable stamp counts as none", 8, std::nullopt, 8, "10:00", 600, 0., "12:30 yesterday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys go first, since the case before left its own stock and perhaps a stamp, and an
        // absent key is itself an input here.
        Prefs().deleteKey("MGHP");
        Prefs().deleteKey("MGTime");
        if (c.hp) Prefs().setInt("MGHP", *c.hp);
        if (c.stampAgo) StampSecondsAgo(*c.stampAgo);
        if (c.rawStamp) Prefs().setString("MGTime", c.rawStamp);
        // Taken before OpenHub, which moves the wall clock by 0.3 s; a later reading would miss
        // the 1e-3 s tolerance on the stamp.
        const int64_t opened = Now();
        UIMiniGame& hub = OpenHub();
        EXPECT_EQ(hub.hp, c.hearts);
        // The default of 10 stands in for a full stock when the key is absent, as it may be after
        // a first opening.
        EXPECT_EQ(Prefs().getInt("MGHP", 10), c.hearts);
        EXPECT_EQ(Shown(hub.txtHp), std::to_string(c.hearts));
        EXPECT_EQ(Shown(hub.txtCd), c.countdown);
        EXPECT_EQ(hub.CountdownLeft(), c.countdownLeft);
        EXPECT_EQ(hub.inCd, c.countdownLeft > 0);
        // Fatal on purpose: the next step parses the stored text and needs the key to be there.
        ASSERT_EQ(Prefs().hasKey("MGTime"), c.stampAfter.has_value());
        if (c.stampAfter) {
            // A second has 1e7 ticks. The result is positive for a stamp in the past, so the clock
            // that was set back still gives -6000.
            EXPECT_NEAR((static_cast<double>(opened) - std::stod(Prefs().getString("MGTime"))) / 1e7, *c.stampAfter, 1e-3);
        }
        CloseHub();
    }
}

TEST_F(HeartsTest, TheCatchUpKeepsThePartOfAnIntervalAlreadyWaited)
{
    ASSERT_TRUE(started);
    Prefs().setInt("MGHP", 5);
    StampSecondsAgo(1.5 * kInterval);
    UIMiniGame& first = OpenHub();
    EXPECT_EQ(first.hp, 6);
    EXPECT_EQ(first.CountdownLeft(), kInterval / 2);
    CloseHub();
    // Closed at once and opened 100 s later: the half interval is not waited again.
    wall->advance(100.);
    UIMiniGame& second = OpenHub();
    EXPECT_EQ(second.hp, 6);
    // About 0.3 s of the first opening also passed on the wall clock, so some 199.7 s are really
    // left; the countdown is expected to read 200 whole seconds, not 199.
    EXPECT_EQ(second.CountdownLeft(), kInterval / 2 - 100);
    CloseHub();
    // This is 800 s: the 200 s still missing for the seventh heart and a whole 600 s for the
    // eighth.
    wall->advance(kInterval / 2 - 100 + kInterval);
    EXPECT_EQ(OpenHub().hp, 8);
}

TEST_F(HeartsTest, APlayStampsTheWaitOnlyWhenTheStockFallsBelowFull)
{
    ASSERT_TRUE(started);
    UIMiniGame& hub = OpenHub();
    hub.OnSTClick();
    ASSERT_FALSE(hub.STItems.empty());
    hub.STItems[0]->Play();
    EXPECT_EQ(hub.hp, 9);
    EXPECT_EQ(Prefs().getInt("MGHP"), 9);
    ASSERT_TRUE(Prefs().hasKey("MGTime"));
    // No frame has run since Play, so the wall clock stands still and the stamp must match to the
    // tick.
    EXPECT_EQ(std::stoll(Prefs().getString("MGTime")), Now());
    EXPECT_EQ(game.Manager().MiniGameRealLevel, 1);

    // Back in the hub the countdown runs from the stamp; at its end the stock is full.
    wall->advance(kInterval - 6);
    game.Manager().Back2Map();
    Run(1.f);
    RegainFocus();
    // The countdown started when the returning transition gave the hub its focus back; each
    // number stays up a second, and "00:00" is never shown.
    const int left = hub.CountdownLeft();
    // 6 s of the wait remained at Back2Map. The 1 s run and the two 0.3 s runs in RegainFocus use
    // up about 1.6 s, and the bounds leave room for the frame in which the countdown began.
    EXPECT_GE(left, 3);
    EXPECT_LE(left, 6);
    EXPECT_EQ(Shown(hub.txtCd), "00:0" + std::to_string(left));
    std::string last = Shown(hub.txtCd);
    // The text is saved before each step, so last ends up holding what was shown just before the
    // tenth heart came. A hundred steps make 10 s, more than the 6 s that can be left, so a
    // countdown that never ends still stops the loop.
    for (int tenths = 0; hub.hp == 9 && tenths < 100; ++tenths) {
        last = Shown(hub.txtCd);
        Run(0.1f);
    }
    EXPECT_EQ(last, "00:01");
    EXPECT_EQ(hub.hp, 10);
    EXPECT_EQ(Prefs().getInt("MGHP"), 10);
    EXPECT_EQ(Shown(hub.txtCd), "FULL");
    EXPECT_FALSE(hub.inCd);

    // Above full a play spends without a new stamp.
    Prefs().setInt("MGHP", 12);
    const std::string stamp = Prefs().getString("MGTime");
    // The stock was changed in the store behind the open hub, which reads it again on regaining
    // the focus; without this UseHp would start from 10 and not from 12.
    RegainFocus();
    hub.UseHp();
    EXPECT_EQ(hub.hp, 11);
    EXPECT_EQ(Prefs().getString("MGTime"), stamp);
    EXPECT_EQ(Shown(hub.txtCd), "FULL");
}

TEST_F(HeartsTest, PlayWithNoHeartsOpensTheHeartPanelAndSpendsNothing)
{
    ASSERT_TRUE(started);
    Prefs().setInt("MGHP", 0);
    // 10 s of a 600 s interval earn nothing, so the stock is still 0 when Play is pressed.
    StampSecondsAgo(10);
    UIMiniGame& hub = OpenHub();
    hub.OnSTClick();
    // Counted after OnSTClick, so that the comparison covers what Play adds and nothing else.
    const auto eventsBefore = game.Events().size();
    hub.STItems[0]->Play();
    game.Tick();
    EXPECT_NE(HeartPanel(), nullptr);
    EXPECT_EQ(hub.hp, 0);
    EXPECT_EQ(Prefs().getInt("MGHP"), 0);
    EXPECT_EQ(game.Events().size(), eventsBefore) << "no level began";
    EXPECT_EQ(game.Manager().MiniGameRealLevel, 0);
}

TEST_F(HeartsTest, AnOfferAtNineFillsPastFullAndStopsTheCountdown)
{
    ASSERT_TRUE(started);
    // The row is the game's own data, so the offer opened later grants 2 hearts: 9 + 2 = 11, one
    // past full.
    row->Parameter2 = 2.f;
    Prefs().setInt("MGHP", 9);
    StampSecondsAgo(30);
    UIMiniGame& hub = OpenHub();
    ASSERT_TRUE(hub.inCd);
    hub.btnAddHp->onClick().invoke();
    Run(0.3f);
    UIBuyHp* offer = HeartPanel();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Shown(offer->txtHp), "+2");
    EXPECT_EQ(offer->AdTimes, 5);
    ASSERT_TRUE(Click(offer->btnAds->gameObject()));
    EXPECT_EQ(hub.hp, 11);
    EXPECT_EQ(Prefs().getInt("MGHP"), 11);
    EXPECT_FALSE(hub.inCd);
    EXPECT_EQ(Shown(hub.txtCd), "FULL");
    EXPECT_EQ(Shown(hub.txtHp), "11");
    // The count is already down from 5 to 4 in the store while the panel is still closing.
    EXPECT_EQ(Prefs().getInt("GetHpTimes"), 4);
    // A second tap during the closing grants nothing more.
    offer->OnAdsClick();
    EXPECT_EQ(hub.hp, 11);
    Run(0.4f);
    EXPECT_EQ(HeartPanel(), nullptr);
    Run(2.f);
    EXPECT_EQ(hub.hp, 11) << "no countdown runs above full";
}

TEST_F(HeartsTest, TheHeartPanelCountsItsOffersPerDayOfTheMonth)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* name;
        std::optional<int> storedDay;
        std::optional<int> storedLeft;
        int left;
    };
    // Today is the 5th.
    const Case cases[] = {
        {"never opened", std::nullopt, std::nullopt, 5},
        {"two left today", 5, 2, 2},
        {"all used on the 5th of last month: the day matches, no reset", 5, 0, 0},
        {"all used on another day", 4, 0, 5},
    };
    UIMiniGame& hub = OpenHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().deleteKey("GetHpAds");
        Prefs().deleteKey("GetHpTimes");
        if (c.storedDay) Prefs().setInt("GetHpAds", *c.storedDay);
        if (c.storedLeft) Prefs().setInt("GetHpTimes", *c.storedLeft);
        hub.OnAddHpClick();
        Run(0.3f);
        UIBuyHp* offer = HeartPanel();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->AdTimes, c.left);
        // In each case the panel has stored today's day on opening, over an absent or older one as
        // well.
        EXPECT_EQ(Prefs().getInt("GetHpAds"), 5);
        EXPECT_EQ(Shown(offer->txtTimes), "Left today ×" + std::to_string(c.left));
        EXPECT_EQ(offer->txtTimes->transform().localPosition().x, 0.f);
        EXPECT_TRUE(offer->btnAds->gameObject().child(1)->activeSelf()) << "the free marker";
        offer->OnCloseClick();
        Run(0.4f);
        EXPECT_EQ(HeartPanel(), nullptr);
        EXPECT_EQ(Prefs().getInt("GetHpTimes"), c.left) << "stored on exit";
    }

    // None left today: a toast, and the panel stays.
    const int hearts = hub.hp;
    // The loop left today's day in "GetHpAds", so a count of 0 is taken as today's and is not
    // reset to 5.
    Prefs().setInt("GetHpTimes", 0);
    hub.OnAddHpClick();
    Run(0.3f);
    UIBuyHp* offer = HeartPanel();
    ASSERT_EQ(offer->AdTimes, 0);
    offer->OnAdsClick();
    // Longer than the 0.4 s in which the panel closed above, so a panel that had begun to close
    // would be gone by now.
    Run(0.5f);
    EXPECT_EQ(HeartPanel(), offer);
    EXPECT_EQ(hub.hp, hearts);
    ASSERT_NE(UIToast::Instance.get(), nullptr);
    EXPECT_EQ(UIToast::Instance->txtToast->text(), "No more tries today");
}

TEST_F(HeartsTest, WithoutARefillIntervalNothingRefillsAndItIsLoggedOnce)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* name;
        int id;
        float seconds;
    };
    const Case cases[] = {{"no row 15", 0, 600.f}, {"zero seconds", 15, 0.f}, {"negative seconds", 15, -5.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With Id 0 the row no longer answers as row 15, but the pointer still leads to it, so it
        // can be put back after the case.
        row->Id = c.id;
        row->Parameter1 = c.seconds;
        Prefs().setInt("MGHP", 5);
        // At 600 s per heart this would be 166 intervals, enough to fill the stock if anything
        // refilled at all.
        StampSecondsAgo(100000);
        // A new capture per case, made before the hub opens. The hub then meets the missing
        // interval at its opening and again on regaining the focus, yet one line is expected.
        engine::LogCapture log;
        UIMiniGame& hub = OpenHub();
        RegainFocus();
        Run(2.f);
        EXPECT_EQ(hub.hp, 5);
        EXPECT_EQ(Prefs().getInt("MGHP"), 5);
        EXPECT_FALSE(hub.inCd);
        EXPECT_EQ(Shown(hub.txtCd), "");
        int lines = 0;
        for (const auto& [level, line] : log.lines())
            if (line.find("hearts do not refill") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1);
        CloseHub();
        *row = shipped;
    }
}

}  // namespace
