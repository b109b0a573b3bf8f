// The find-item event on the real game: the roll, the side button, the 90 s search, the end,
// and the static state across a map change.
#include "EventPopupGame.h"

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/procedures/ProcedurePreload.h"
#include "stations/events/PickObj.h"
#include "ui/events/NpcEventItem.h"
#include "ui/events/UINpcEvent.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;

// NpcEventItem keeps its state in statics, so the tests drive and read it through the class, with
// no instance at hand. As the constructor cannot assert, each test checks started first.
class NpcEventItemTest : public ::testing::Test {
protected:
    explicit NpcEventItemTest(bool tutored = true) : game(Options(tutored)) { started = eventtest::RunToMap(game); }
    static UiGame::Options Options(bool tutored)
    {
        return tutored ? eventtest::MapOptions({{"FindEventGuide", 1}}) : eventtest::MapOptions();
    }
    // Falls back to a default-built event when the data manager offers none, so the helper does
    // not fail by itself.
    GF::FindEventData Event() { return GF::DataManager::Instance().GetFindEventData().value_or(GF::FindEventData{}); }
    float ButtonX() { return NpcEventItem::btn->gameObject().transform().localPosition().x; }
    int PickUps() { return static_cast<int>(game.Engine().scene().findObjectsOfType<PickObj>().size()); }
    static UINpcEvent* Popup() { return UiGame::Panel<UINpcEvent>(EUITYPE::UINpcEvent); }
    // Arms the roll to run every second and win every time.
    void SureRoll(int stars)
    {
        // Interval, chance and stars are set before BuildNpcEvent, so the roll is armed with the
        // test's values in place.
        game.Manager().NpcEventInterval = 1.f;
        game.Manager().NpcEventPro = 100.f;
        game.Manager().SetStarCount(stars);
        game.Manager().BuildNpcEvent();
    }

    UiGame game;
    bool started = false;
};

TEST_F(NpcEventItemTest, TheRollShowsAnEventOnlyFromTwoStarsAndTheButtonSlidesIn)
{
    ASSERT_TRUE(started);
    ASSERT_NE(NpcEventItem::btn.get(), nullptr);
    // The resting place is read before any event, as the slide is measured from it.
    const float home = ButtonX();
    SureRoll(1);
    // With a roll each second, 3.5 s gives about three certain wins, so only the star count can be
    // holding the event back.
    game.RunFor(3.5f);
    EXPECT_FALSE(NpcEventItem::isShow) << "one star";
    // The roll is not rebuilt: the one already running must notice the new count at its next turn,
    // within 1.1 s.
    game.Manager().SetStarCount(2);
    game.RunFor(1.1f);
    ASSERT_TRUE(NpcEventItem::isShow);
    game.RunFor(0.3f);
    EXPECT_NEAR(ButtonX() - home, NpcEventItem::kSlide, 0.01f);
    // Until the search is accepted, the countdown label shows a fixed text instead of a time.
    EXPECT_EQ(NpcEventItem::txtCD->text(), MyClient::Instance->GetLocalization("400016"));

    // A second event while one is on is ignored: the first one's data stays.
    const GF::FindEventData first = NpcEventItem::_data;
    GF::FindEventData other = first;
    // The gain is moved by 1 so that an overwritten event would show in the comparison.
    other.Gain = first.Gain + 1.f;
    NpcEventItem::ShowEvent(other);
    EXPECT_FLOAT_EQ(NpcEventItem::_data.Gain, first.Gain);
}

TEST_F(NpcEventItemTest, TheFirstTapOffersTheEventLaterTapsShowTheRunningSearch)
{
    ASSERT_TRUE(started);
    // Shows the event directly, leaving out the roll and its star condition.
    NpcEventItem::ShowEvent(Event());
    game.RunFor(0.3f);
    NpcEventItem::btn->onClick().invoke();
    game.Tick();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->UIState, 0);
    // Accepting closes the popup, places one item and starts the search, which is why the same
    // button then opens state 1 instead of the offer in state 0.
    Popup()->OnGetClick();
    game.RunFor(0.4f);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(PickUps(), 1);
    NpcEventItem::btn->onClick().invoke();
    game.Tick();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->UIState, 1);
}

TEST_F(NpcEventItemTest, TheSearchCountsNinetySecondsOfRealTimeThenTheFailedPopupComes)
{
    ASSERT_TRUE(started);
    NpcEventItem::ShowEvent(Event());
    NpcEventItem::EventStart();
    // Doubling the game speed tells the two clocks apart: after 30 s of real time a countdown in
    // game time would stand near 30, not 60.
    game.Engine().time().setTimeScale(2.f);
    game.RunFor(30.f);
    EXPECT_NEAR(NpcEventItem::cd, 60, 1);
    // The label begins with the minutes, so with 60 s left it reads "01".
    EXPECT_EQ(NpcEventItem::txtCD->text().substr(0, 2), "01");
    EXPECT_EQ(Popup(), nullptr);
    // Together with the first 30 s this makes 90.5 s, just past the end of the search.
    game.RunFor(60.5f);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->UIState, 2);
    EXPECT_TRUE(NpcEventItem::isShow) << "only giving up ends it";
}

TEST_F(NpcEventItemTest, AnEndedEventSlidesTheButtonBackRemovesTheItemAndRollsAgainASecondLater)
{
    ASSERT_TRUE(started);
    SureRoll(2);
    ASSERT_TRUE(game.RunUntil([] { return NpcEventItem::isShow; }, 2.f));
    game.RunFor(0.3f);
    // Taken after the slide out has finished, so that the way back can be measured as one full
    // kSlide.
    const float out = ButtonX();
    NpcEventItem::EventStart();
    game.Tick();
    EXPECT_EQ(PickUps(), 1);
    NpcEventItem::Fail();
    // Were the second call to slide the button again, the distance checked below would be off.
    NpcEventItem::Fail();  // a second end changes nothing more
    game.RunFor(0.3f);
    EXPECT_FALSE(NpcEventItem::isShow);
    EXPECT_EQ(PickUps(), 0);
    EXPECT_NEAR(out - ButtonX(), NpcEventItem::kSlide, 0.01f);
    // 1 s to arm the roll, 1 s of roll interval.
    game.RunFor(1.5f);
    // By now 0.3 + 1.5 = 1.8 s have passed since the end, short of the 2 s needed. The next 0.7 s
    // makes 2.5 s, which is enough.
    EXPECT_FALSE(NpcEventItem::isShow);
    game.RunFor(0.7f);
    EXPECT_TRUE(NpcEventItem::isShow);
}

// The event's statics belong to the main screen: a map change leaves no event, countdown or
// item behind, and the next map's roll shows one event, not two.
TEST_F(NpcEventItemTest, AMapChangeClearsTheEventAndTheNextMapShowsItsOwnOnce)
{
    ASSERT_TRUE(started);
    NpcEventItem::ShowEvent(Event());
    // The search is started so that there is a countdown and an item for the map change to clear,
    // not just the flag.
    NpcEventItem::EventStart();
    game.Tick();
    ASSERT_TRUE(NpcEventItem::isShow);
    GF::ProcedureGameMain::ChangeScene(GF::ProcedurePreload::SceneIdForIndex(1));
    // The scene index alone is not enough: the main screen must be open and the loading panel gone
    // before the statics are examined.
    ASSERT_TRUE(game.RunUntil([] { return MyClient::SceneIndex == 1 && UiGame::Main() && !UiGame::Loading(); }, 20.f));
    game.Tick(2);
    EXPECT_FALSE(NpcEventItem::isShow);
    EXPECT_FALSE(NpcEventItem::tweener.isActive());
    EXPECT_EQ(NpcEventItem::obj.get(), nullptr);
    EXPECT_EQ(PickUps(), 0);
    // The hook through which the manager shows events has to be bound for the new map, or its roll
    // would have nothing to call.
    ASSERT_TRUE(static_cast<bool>(GameManager::ShowNpcEvent));
    ASSERT_NE(NpcEventItem::btn.get(), nullptr);

    int shown = 0;
    for (int i = 0; i < 2; ++i) {
        // Only a change from hidden to shown is counted. The first call makes it, the second finds
        // an event on and is ignored, so the sum is 1.
        const bool was = NpcEventItem::isShow;
        GameManager::ShowNpcEvent(Event());
        if (!was && NpcEventItem::isShow) ++shown;
    }
    EXPECT_EQ(shown, 1);
    NpcEventItem::EventStart();
    game.Tick();
    // A single item also shows that the new search did not add to one left from the old map.
    EXPECT_EQ(PickUps(), 1);
}

}  // namespace
