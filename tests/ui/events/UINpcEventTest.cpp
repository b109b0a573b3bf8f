// The find-item popup on the real game: its three states, what each close does, the retry.
#include "EventPopupGame.h"

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "stations/events/PickObj.h"
#include "ui/events/NpcEventItem.h"
#include "ui/events/UINpcEvent.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;

// Every test starts with an event already showing but its search not begun. The popup is opened by
// hand in the wanted state, so no waiting for a roll or for the 90 s is needed.
class UINpcEventTest : public ::testing::Test {
protected:
    explicit UINpcEventTest(bool tutored = true) : game(Options(tutored))
    {
        started = eventtest::RunToMap(game);
        // After a failed launch the game's singletons may not be usable, so the setup stops here
        // and the test's own assertion reports it.
        if (!started) return;
        event = GF::DataManager::Instance().GetFindEventData().value_or(GF::FindEventData{});
        // A fixed gain makes the reward text predictable: 500 is shown as "+500".
        event.Gain = 500.f;
        NpcEventItem::ShowEvent(event);
    }
    static UiGame::Options Options(bool tutored)
    {
        return tutored ? eventtest::MapOptions({{"FindEventGuide", 1}}) : eventtest::MapOptions();
    }
    UINpcEvent& OpenIn(int state)
    {
        // The event and the state travel as the panel's opening parameters. Casting to a reference
        // throws if another panel type comes back, so there is no null to check.
        auto& popup = dynamic_cast<UINpcEvent&>(UIManager::Instance->OpenUI(EUITYPE::UINpcEvent, {event, state}));
        game.RunFor(0.3f);
        return popup;
    }
    // Lets the closing run its course and adds one more frame before the outcome is examined.
    void Gone()
    {
        game.RunFor(0.3f);
        game.Tick();
    }
    static bool Open() { return UiGame::Panel<UINpcEvent>(EUITYPE::UINpcEvent) != nullptr; }
    std::string Text(const char* id) { return MyClient::Instance->GetLocalization(id); }

    UiGame game;
    bool started = false;
    GF::FindEventData event;
};

TEST_F(UINpcEventTest, EachStateShowsItsGroupAndTexts)
{
    ASSERT_TRUE(started);
    struct Case {
        int state;
        bool get, clock, fail;
        const char* title;
    };
    const Case cases[] = {{0, true, false, false, "400016"}, {1, false, true, false, "400016"}, {2, false, false, true, "400020"}};
    for (const Case& c : cases) {
        UINpcEvent& p = OpenIn(c.state);
        EXPECT_EQ(p.btnGet->gameObject().activeSelf(), c.get) << c.state;
        EXPECT_EQ(p.objClock->activeSelf(), c.clock) << c.state;
        EXPECT_EQ(p.objFail->activeSelf(), c.fail) << c.state;
        EXPECT_EQ(p.txtTitle->text(), Text(c.title)) << c.state;
        EXPECT_EQ(p.txtReward->text(), "+500");
        // XX and YY are placeholders in the localized description, and neither may be left in the
        // text the player sees.
        EXPECT_EQ(p.txtDes->text().find("XX"), std::string::npos);
        EXPECT_EQ(p.txtDes->text().find("YY"), std::string::npos);
        EXPECT_TRUE(p.btnClose->gameObject().activeSelf());
        EXPECT_TRUE(p.btnMore->gameObject().child(1)->activeSelf()) << "free marker";
        // Closed through the manager and not with the popup's own Close(), which in state 0 would
        // decline the offer and end the event.
        UIManager::Instance->CloseUI(EUITYPE::UINpcEvent);
        game.Tick(2);
    }
}

TEST_F(UINpcEventTest, WhatEachCloseDoes)
{
    ASSERT_TRUE(started);
    // Closing the running search changes nothing.
    NpcEventItem::EventStart();
    game.Tick();
    // The same Close() has a different effect in each state: here the search goes on, while in
    // state 0 it ends the event.
    OpenIn(1).Close();
    Gone();
    EXPECT_TRUE(NpcEventItem::isShow);
    EXPECT_TRUE(NpcEventItem::tweener.isActive());

    // Retry while the item is still there: the same item, the countdown from 90 again.
    const engine::Ref<engine::GameObject> item = NpcEventItem::obj;
    // Brings the countdown to about 70, so that a value of 89 or more afterwards can only come
    // from a restart.
    game.RunFor(20.f);
    UINpcEvent& failed = OpenIn(2);
    // Retrying keeps the item already placed: the pointer comparison below would fail if a new one
    // were made.
    failed.OnMoreClick();
    Gone();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(NpcEventItem::isShow);
    EXPECT_EQ(NpcEventItem::obj.get(), item.get());
    // Gone() itself takes a little over 0.3 s, so one second may already have been counted off the
    // 90.
    EXPECT_GE(NpcEventItem::cd, 89);

    // Giving up ends the event.
    OpenIn(2).btnGiveUp->onClick().invoke();
    Gone();
    EXPECT_FALSE(NpcEventItem::isShow);
    // The reference turns empty once the item is destroyed, so giving up also removes it from the
    // map.
    EXPECT_FALSE(item);

    // Declining the offer ends it too.
    NpcEventItem::ShowEvent(event);
    // A new event had to be shown first, since giving up had ended the previous one.
    OpenIn(0).Close();
    Gone();
    EXPECT_FALSE(NpcEventItem::isShow);
}

// Passing false leaves "FindEventGuide" out of the save, and the rest of the setup stays the same.
class UntutoredNpcEventTest : public UINpcEventTest {
protected:
    UntutoredNpcEventTest() : UINpcEventTest(false) {}
};

TEST_F(UntutoredNpcEventTest, BeforeTheTutorialTheOfferHasNoCloseAndAcceptStartsNoCountdown)
{
    ASSERT_TRUE(started);
    UINpcEvent& offer = OpenIn(0);
    EXPECT_FALSE(offer.btnClose->gameObject().activeSelf());
    offer.OnGetClick();
    Gone();
    // The tweener is the running countdown, so the player has no time limit on this first search.
    EXPECT_FALSE(NpcEventItem::tweener.isActive());
    EXPECT_NE(game.Engine().scene().findObjectOfType<PickObj>(), nullptr) << "the item is placed all the same";
}

}  // namespace
