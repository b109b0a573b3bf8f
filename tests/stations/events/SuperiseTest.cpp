// The surprise flag on map 1 of the real game, tapped through the engine's world taps, on a wall
// clock the test moves.
#include "MapEventGame.h"

#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/WorldText.h"
#include "stations/events/Superise.h"
#include "ui/events/UISuperise.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;

const engine::DateTime kTen{2026, 3, 2, 10, 0, 0, 0};

class SuperiseTest : public ::testing::Test {
protected:
    // The stored values go in before the game starts, so a derived fixture can begin with an offer
    // already accepted. The manual clock comes in only once the map is up. If the map was not
    // reached, flag stays null.
    explicit SuperiseTest(std::map<std::string, int> stored = {})
        : game(eventtest::MapOptions(std::move(stored)))
    {
        started = eventtest::RunToMap(game);
        flag = started ? game.Engine().scene().findObjectOfType<Superise>() : nullptr;
        clock = &eventtest::ManualWallClock(game, kTen);
    }

    // Aims 3 units above the flag's origin instead of TapOn's usual 1.
    void Tap() { eventtest::TapOn(game, flag->gameObject(), 3.f); }
    std::string Line() const { return flag->text->text(); }
    static bool OfferOpen() { return UiGame::Panel<UISuperise>(EUITYPE::UISuperise) != nullptr; }
    // Expected lines are looked up by id in the running game, so the tests do not depend on their
    // wording.
    static std::string Text(const char* id) { return MyClient::Instance->GetLocalization(id); }

    UiGame game;
    bool started = false;
    Superise* flag = nullptr;
    engine::ManualClock* clock = nullptr;
};

TEST_F(SuperiseTest, FiveTapsWithinTenSecondsSpeakFiveLinesAndTheSixthOpensTheOffer)
{
    ASSERT_TRUE(started);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->objFlag.get(), flag->objOSFlag.get()) << "English";
    // Scale 0 is the lowered flag; an accepted one stands at 1.
    EXPECT_FLOAT_EQ(flag->objFlag->transform().localScale().x, 0.f);
    const char* lines[] = {"400003", "400004", "400005", "400006", "400007"};
    // The ten seconds run from the latest tap, not the first: with 9 s after each, the first and
    // the fifth tap are over 36 s apart and the count still holds.
    for (const char* id : lines) {
        Tap();
        EXPECT_EQ(Line(), Text(id));
        EXPECT_FALSE(OfferOpen());
        game.RunFor(9.f);
    }
    game.RunFor(0.5f);  // 9.5 s after the fifth
    Tap();
    EXPECT_TRUE(OfferOpen());
}

TEST_F(SuperiseTest, APauseOfMoreThanTenSecondsStartsTheLinesAgain)
{
    ASSERT_TRUE(started);
    for (int i = 0; i < 5; ++i) {
        Tap();
        game.RunFor(1.f);
    }
    game.RunFor(10.5f);
    // The count drops during the wait itself, before another tap comes. Had it stayed at five, the
    // next tap would open the offer.
    EXPECT_EQ(flag->Combie, 0);
    Tap();
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(Line(), Text("400003"));
    // The bubble pops to 10 and goes back to 0 after two seconds of game time.
    game.RunFor(0.4f);
    EXPECT_NEAR(flag->objToast->transform().localScale().x, 10.f, 1e-3);
    game.RunFor(2.5f);
    EXPECT_NEAR(flag->objToast->transform().localScale().x, 0.f, 1e-3);
}

TEST_F(SuperiseTest, ADeclineAtTenKeepsTheFlagSilentUntilFifteen)
{
    ASSERT_TRUE(started);
    game.Prefs().setString("Superise01PassTime", Superise::OADateText(kTen));
    struct Case {
        engine::DateTime now;
        bool speaks;
    };
    // The silence lasts five hours from the stored time and its end is inclusive: 14:59:59 is
    // still silent, 15:00:00 speaks.
    const Case cases[] = {
        {{2026, 3, 2, 10, 0, 1, 0}, false},
        {{2026, 3, 2, 14, 59, 59, 0}, false},
        {{2026, 3, 2, 15, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        clock->set(c.now);
        // Clears the line of an earlier tap, which could pass for an answer to this one. The last
        // case expects the first line, so the silent taps must not have counted.
        flag->text->setText("");
        Tap();
        EXPECT_EQ(Line() == Text("400003"), c.speaks) << c.now.toString();
    }
}

// Only the offer writes the time; a wrecked value must not shut the flag or break the tap.
TEST_F(SuperiseTest, AStoredTimeThatDoesNotParseIsTakenAsAbsentAndLogged)
{
    ASSERT_TRUE(started);
    // Among these, 1e400 is too large for a double, and 46000,5 starts as a valid number but has a
    // comma, so reading just its beginning is not enough.
    for (const char* stored : {"garbage", "", "1e400", "46000,5"}) {
        game.Prefs().setString("Superise01PassTime", stored);
        // Each value must meet a first tap, or the line would move on to the next id. The log
        // capture is new each round too, so an earlier message cannot satisfy the check.
        flag->Combie = 0;
        engine::LogCapture log;
        EXPECT_NO_THROW(Tap());
        EXPECT_EQ(Line(), Text("400003")) << stored;
        EXPECT_TRUE(log.contains("Superise01PassTime")) << stored;
    }
}

class AcceptedSuperiseTest : public SuperiseTest {
protected:
    AcceptedSuperiseTest() : SuperiseTest({{"Superise01", 1}}) {}
};

TEST_F(AcceptedSuperiseTest, AnAcceptedFlagStandsRaisedOnEveryStartAndIgnoresTaps)
{
    ASSERT_TRUE(started);
    EXPECT_FLOAT_EQ(flag->objFlag->transform().localScale().x, 1.f);
    // One tap more than the six that open the offer on a flag not yet accepted; the count must not
    // even begin.
    for (int i = 0; i < 7; ++i) Tap();
    EXPECT_EQ(flag->Combie, 0);
    EXPECT_FALSE(OfferOpen());
}

}  // namespace
