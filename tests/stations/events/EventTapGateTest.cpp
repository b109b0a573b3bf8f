// A tap on any map event while a panel above the main screen has the focus, or while a
// mini-game runs, does nothing; the same tap on a free map acts.
#include "MapEventGame.h"

#include "data/DataManager.h"
#include "engine/core/Scene.h"
#include "stations/events/EventTapGate.h"
#include "stations/events/PickObj.h"
#include "stations/events/Superise.h"
#include "ui/events/NpcEventItem.h"
#include "ui/events/UIPickUp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using uitest::UiGame;

enum class Blocker { None, Panel, MiniGame };

// Runs the real game up to the map once per test and offers one tap helper that puts a blocker in
// place, taps, and clears it again.
class EventTapGateTest : public ::testing::Test {
protected:
    EventTapGateTest() : game(eventtest::MapOptions({{"FindEventGuide", 1}}))
    {
        // The result is stored because a fatal gtest assertion cannot be used in a constructor;
        // the test body asserts it before doing anything else.
        started = eventtest::RunToMap(game);
    }

    // Taps the object with the given blocker in place; true when the tap acted.
    bool TapActs(engine::GameObject& target, Blocker blocker, const std::function<bool()>& acted, float height)
    {
        engine::GameObject& fake = game.Engine().scene().createObject("RunningMiniGame");
        const engine::Ref<engine::GameObject> root = game.Manager().objMiniGame;
        if (blocker == Blocker::Panel) UIManager::Instance->OpenUI(EUITYPE::UISuperise);
        if (blocker == Blocker::MiniGame) game.Manager().objMiniGame = &fake;
        // The gate is read and the tap is played only after this tick, once the blocker is in
        // place.
        game.Tick();
        EXPECT_EQ(EventTapGate::MapHasFocus(), blocker == Blocker::None);
        eventtest::TapOn(game, target, height);
        // The outcome is read before the clean-up, so closing the panel or restoring the manager
        // cannot alter it.
        const bool result = acted();
        game.Manager().objMiniGame = root;
        UIManager::Instance->CloseUI(EUITYPE::UISuperise);
        game.Engine().scene().destroy(fake);
        game.Tick(2);
        return result;
    }

    UiGame game;
    bool started = false;
};

TEST_F(EventTapGateTest, TheFlagAndTheLostItemIgnoreTapsWhileAPanelOrAMiniGameHasThePlayer)
{
    ASSERT_TRUE(started);
    Superise* flag = game.Engine().scene().findObjectOfType<Superise>();
    ASSERT_NE(flag, nullptr);
    for (const Blocker b : {Blocker::Panel, Blocker::MiniGame, Blocker::None}) {
        // Resetting the count each round means that a value of 1 can come only from this round's
        // tap.
        flag->Combie = 0;
        EXPECT_EQ(TapActs(flag->gameObject(), b, [&] { return flag->Combie == 1; }, 3.f), b == Blocker::None)
            << static_cast<int>(b);
    }

    const std::optional<GF::FindEventData> event = GF::DataManager::Instance().GetFindEventData();
    ASSERT_TRUE(event.has_value());
    NpcEventItem::ShowEvent(*event);
    NpcEventItem::EventStart();
    game.Tick();
    // The unblocked tap must come last: it ends the event, and with `isShow` already false a later
    // blocked tap would look as if it had acted.
    for (const Blocker b : {Blocker::Panel, Blocker::MiniGame, Blocker::None}) {
        // The item is looked up afresh each round, so no pointer is carried over from the round
        // before.
        PickObj* pick = game.Engine().scene().findObjectOfType<PickObj>();
        ASSERT_NE(pick, nullptr);
        EXPECT_EQ(TapActs(pick->gameObject(), b, [] { return !NpcEventItem::isShow; }, 1.f), b == Blocker::None)
            << static_cast<int>(b);
    }
    EXPECT_NE(UiGame::Panel<UIPickUp>(EUITYPE::UIPickUp), nullptr);
}

}  // namespace
