// The surprise offer's two pages on the real game: decline silences the flag for 5 h, accept
// turns the page, and confirm raises the flag for good.
#include "EventPopupGame.h"

#include "framework/bus/MSG.h"
#include "stations/events/Superise.h"
#include "ui/events/UISuperise.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;

const engine::DateTime kTen{2026, 3, 2, 10, 0, 0, 0};

// The constructor brings the game to the map, sets the wall clock and opens the popup, in that
// order, so the popup already lives on the fixed time. A failed start returns early and leaves
// flag and popup null, which is why the tests assert started before they touch either.
class UISuperiseTest : public ::testing::Test {
protected:
    UISuperiseTest() : game(eventtest::MapOptions())
    {
        started = eventtest::RunToMap(game);
        eventtest::ManualWallClock(game, kTen);
        if (!started) return;
        flag = game.Engine().scene().findObjectOfType<Superise>();
        // The pointer form of the cast gives null for a panel of another type, which the test can
        // assert, where a reference cast would throw in the constructor.
        popup = dynamic_cast<UISuperise*>(&UIManager::Instance->OpenUI(EUITYPE::UISuperise));
        game.RunFor(0.3f);
    }
    // Asks the UI for the panel again instead of reading popup, which says nothing about whether
    // the panel is still open.
    static bool Open() { return UiGame::Panel<UISuperise>(EUITYPE::UISuperise) != nullptr; }
    float Scale(const engine::Ref<engine::GameObject>& o) const { return o->transform().localScale().x; }

    UiGame game;
    bool started = false;
    Superise* flag = nullptr;
    UISuperise* popup = nullptr;
};

TEST_F(UISuperiseTest, DeclineClosesAndStoresNowAsAnOleDate)
{
    ASSERT_TRUE(started);
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(Scale(popup->transBg01), 1.f);
    popup->OnNoClick();
    popup->OnNoClick();  // during the closing motion: nothing more
    game.RunFor(0.3f);
    game.Tick();
    EXPECT_FALSE(Open());
    const std::optional<engine::DateTime> stored = Superise::PassTime();
    ASSERT_TRUE(stored.has_value());
    // Exact equality needs a clock that stands still: the test has run more than 0.3 s since kTen
    // was set.
    EXPECT_EQ(*stored, kTen);
    EXPECT_FALSE(game.Prefs().hasKey("Superise01"));
}

TEST_F(UISuperiseTest, AcceptTurnsThePageAndOnlyConfirmRaisesTheFlag)
{
    ASSERT_TRUE(started);
    ASSERT_NE(flag, nullptr);
    // Both listeners are attached before the first click, so a message sent too early, on accept,
    // would be counted as well.
    eventtest::Heard& moves = eventtest::Listen(game, GF::MVC::MSG::MoveCamera);
    eventtest::Heard& keys = eventtest::Listen(game, GF::MVC::MSG::GetMiniGameKey);
    popup->OnYesClick();
    game.RunFor(0.6f);
    EXPECT_TRUE(Open()) << "accept does not close";
    EXPECT_NEAR(Scale(popup->transBg01), 0.f, 1e-3);
    EXPECT_NEAR(Scale(popup->transBg02), 1.f, 1e-3);
    EXPECT_FALSE(game.Prefs().hasKey("Superise01"));

    popup->OnOkClick();
    game.RunFor(0.3f);
    game.Tick();
    EXPECT_FALSE(Open());
    EXPECT_EQ(game.Prefs().getInt("Superise01"), 1);
    EXPECT_FALSE(game.Prefs().hasKey("Superise01PassTime"));
    ASSERT_EQ(moves.params.size(), 1u);
    ASSERT_EQ(moves.params[0].size(), 2u);
    EXPECT_EQ(moves.params[0][0].tryGet<engine::GameObject>(), flag->objFlag.get());
    EXPECT_EQ(moves.params[0][1].asInt(), 25);

    // The flag rises after 0.75 s, and the student icons fly when it stands.
    game.RunFor(0.5f);
    EXPECT_NEAR(Scale(flag->objFlag), 0.f, 1e-3);
    EXPECT_TRUE(keys.bodies.empty());
    // About 1.4 s after the confirm in all, enough for the wait and for the flag to grow to full
    // size.
    game.RunFor(0.6f);
    EXPECT_NEAR(Scale(flag->objFlag), 1.f, 1e-3);
    EXPECT_EQ(keys.bodies, (std::vector<std::string>{"True"}));
}

}  // namespace
