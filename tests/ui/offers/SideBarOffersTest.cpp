// The side-bar offer buttons and the speed-up on the real game over its main screen.
#include "ui/UiGame.h"

#include "data/DataManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "ui/offers/GGLItem.h"
#include "ui/offers/GodManFigure.h"
#include "ui/offers/NormalEventItem.h"
#include "ui/offers/SpeedUpItem.h"
#include "ui/offers/UIGetMoney.h"
#include "ui/offers/UISpeedUp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using uitest::UiGame;

// Construction brings the game to the main screen, so the buttons exist before a test body runs. A
// failed start is kept in started, and the tests assert it before they use the game.
class SideBarOffersTest : public ::testing::Test {
protected:
    SideBarOffersTest() : game(UiGame::Options{})
    {
        started = game.RunToMainScreen();
        game.Tick(2);  // the side-bar buttons start
    }

    // The path is resolved below the main screen's own object. Null comes back when the screen,
    // the object or the component is missing, so callers assert the result first.
    template <class T>
    T* Item(const char* path)
    {
        UIMain* main = UiGame::Main();
        engine::GameObject* o = main ? main->gameObject().find(path) : nullptr;
        return o ? o->getComponent<T>() : nullptr;
    }
    float TimeScale() { return game.Engine().time().timeScale(); }
    bool HolderOn(const engine::Behaviour& item) { return item.gameObject().parent()->activeSelf(); }
    // Local x tells where a button stands in its slide: the checks below expect 0 when it is out
    // and 202.5 when it is put away.
    float X(const engine::Behaviour& item) { return item.gameObject().transform().localPosition().x; }

    UiGame game;
    bool started = false;
};

// Follows one use from the manager's call to the end: button out, popup, take, countdown, button
// back in with a new roll waiting.
TEST_F(SideBarOffersTest, ASpeedUpTakenRunsAtTimeScaleTwoForItsRealSecondsAndThenGoesBack)
{
    ASSERT_TRUE(started);
    SpeedUpItem* item = SpeedUpItem::Instance.get();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(HolderOn(*item)) << "waiting for a roll";
    // The flag has to be set before the call below; the closed-gate test further down deletes it
    // and gets no button.
    game.Prefs().setInt("GodManGuide", 1);
    game.Manager().ShowSpeedUpItem();
    EXPECT_TRUE(item->isShow);
    game.RunFor(0.3f);
    EXPECT_NEAR(X(*item), 0.f, 0.01f) << "slid in by 202.5";

    item->Click();
    item->Click();  // a second tap while the popup opens does nothing
    UISpeedUp* popup = UiGame::Panel<UISpeedUp>(EUITYPE::UISpeedUp);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->leftCount->text(), "3");
    EXPECT_EQ(popup->durationTime->text(), "180s");
    game.RunFor(0.3f);
    popup->OnClickAdBtn();
    game.RunFor(0.3f);
    EXPECT_EQ(UiGame::Panel<UISpeedUp>(EUITYPE::UISpeedUp), nullptr);
    EXPECT_FLOAT_EQ(TimeScale(), 2.f);
    EXPECT_EQ(SpeedUpItem::UsesToday(), 1);
    EXPECT_EQ(game.Prefs().getInt("SpeedUpGuide", 0), 1);
    EXPECT_EQ(item->txtCD->text(), "03:00");
    // RunFor counts real seconds. At time scale 2 these 60 s are 120 s of game time, so a
    // countdown on game time would read 01:00 here instead of 02:00.
    game.RunFor(60.f);
    EXPECT_EQ(item->txtCD->text(), "02:00") << "real seconds";
    // Together with the 60 s above this makes 180.5 s, just past the 180 s of the speed-up. The
    // rest gives the button time to slide back and its holder to switch off.
    game.RunFor(120.5f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.f);
    EXPECT_FALSE(item->isShow);
    EXPECT_FALSE(HolderOn(*item));
    // The countdown field is refilled at the end, so the next use starts from the full 180 s
    // again.
    EXPECT_EQ(item->cd, 180);
    EXPECT_TRUE(item->roll().isActive()) << "the next roll waits";
}

// The mini-game suspends the doubled time scale but not the countdown. 10 s of speed-up are used
// up by 12 s in the mini-game, so the return stays at 1; of 30 s about 25 are left after 5 s, so
// the return goes back to 2.
TEST_F(SideBarOffersTest, ASpeedUpThatEndsDuringAMiniGameDoesNotComeBackAndOneStillRunningDoes)
{
    ASSERT_TRUE(started);
    SpeedUpItem* item = SpeedUpItem::Instance.get();
    ASSERT_NE(item, nullptr);
    GameManager& gm = game.Manager();
    // Each case: seconds of speed-up, real seconds in the mini-game; time scale after the return.
    struct Case {
        int seconds;
        float inGame;
        float after;
    };
    for (const Case c : {Case{10, 12.f, 1.f}, Case{30, 5.f, 2.f}}) {
        SCOPED_TRACE(c.seconds);
        // The seconds go into cd before SpeedUp() because the run takes its length from there.
        item->cd = c.seconds;
        item->SpeedUp(false);
        EXPECT_FLOAT_EQ(TimeScale(), 2.f);
        gm.PlayMiniGame(1, 1, 1);
        EXPECT_FLOAT_EQ(TimeScale(), 1.f) << "a mini-game runs at 1";
        game.RunFor(c.inGame);
        EXPECT_FLOAT_EQ(TimeScale(), 1.f);
        gm.Back2Map();
        EXPECT_FLOAT_EQ(TimeScale(), c.after);
        game.RunFor(1.f);
        // In the 30 s case about 24 s are still left here, and Over() cuts them short. In the 10 s
        // case the run has already ended, and a further Over() must leave the time scale at 1.
        item->Over();
        game.RunFor(0.3f);
        EXPECT_FLOAT_EQ(TimeScale(), 1.f);
    }
}

// The running speed-up is carried from one main screen to the next through the prefs: 60 s less
// the 15 s run gives 45 s stored, shown as 00:45 on the new button.
TEST_F(SideBarOffersTest, ASpeedUpRunningWhenTheMainScreenGoesResumesWithItsSecondsLeft)
{
    ASSERT_TRUE(started);
    SpeedUpItem* item = SpeedUpItem::Instance.get();
    ASSERT_NE(item, nullptr);
    // Set by hand because this test skips the slide out; the same state is expected in
    // SpeedUpShow0 once the screen is gone.
    item->isShow = true;
    item->cd = 60;
    // This start counts as one use. The check at the end still expects 1, so resuming must not add
    // a second.
    item->SpeedUp(true);
    game.RunFor(15.f);
    UIManager::Instance->CloseUI(EUITYPE::UIMain);
    game.Tick(2);
    EXPECT_EQ(game.Prefs().getInt("SpeedUp0", 0), 45);
    EXPECT_EQ(game.Prefs().getInt("SpeedUpShow0", 0), 1);
    EXPECT_EQ(SpeedUpItem::Instance.get(), nullptr);
    EXPECT_TRUE(game.Manager().SpeedUpShow.empty()) << "unsubscribed";

    // Put back to 1 by hand, so that the 2 read after reopening can come from nothing but the
    // resumed speed-up.
    game.Engine().time().setTimeScale(1.f);
    UIManager::Instance->OpenUI(EUITYPE::UIMain);
    game.Tick(2);
    // The old button went with its screen, so the pointer has to be fetched again before it is
    // used.
    item = SpeedUpItem::Instance.get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isShow);
    EXPECT_EQ(item->txtCD->text(), "00:45");
    EXPECT_FLOAT_EQ(TimeScale(), 2.f);
    EXPECT_NEAR(X(*item), 0.f, 0.01f) << "out at once";
    EXPECT_EQ(SpeedUpItem::UsesToday(), 1) << "a resume is not a new use";
}

TEST_F(SideBarOffersTest, DecliningSetsTimeScaleOneAndHidesAndTheDailyLimitKeepsTheOfferIn)
{
    ASSERT_TRUE(started);
    SpeedUpItem* item = SpeedUpItem::Instance.get();
    ASSERT_NE(item, nullptr);
    game.Prefs().setInt("GodManGuide", 1);
    game.Manager().ShowSpeedUpItem();
    game.RunFor(0.3f);
    item->Click();
    game.RunFor(0.3f);
    UiGame::Panel<UISpeedUp>(EUITYPE::UISpeedUp)->OnClickCloseBtn();
    // Long enough for both motions, the popup closing and then the button sliding back, before the
    // holder is checked.
    game.RunFor(0.6f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.f);
    EXPECT_FALSE(item->isShow);
    EXPECT_FALSE(HolderOn(*item));
    EXPECT_FALSE(item->isClick);
    EXPECT_EQ(SpeedUpItem::UsesToday(), 0);

    // Writes the spent count straight into today's key instead of playing three speed-ups. With 3
    // of 3 used, the manager's call must leave the button in.
    game.Prefs().setInt(SpeedUpItem::TodayKey(), 3);
    game.Manager().ShowSpeedUpItem();
    EXPECT_FALSE(item->isShow) << "today's uses are spent";
}

// That Show() returns at all is part of the check. With the gate closed a won roll leads to
// another roll, so a chance of 1 needs a bound, after which the timer takes over.
TEST_F(SideBarOffersTest, TheClosedGateRollsWithABoundWhenEveryRollWins)
{
    ASSERT_TRUE(started);
    SpeedUpItem* item = SpeedUpItem::Instance.get();
    ASSERT_NE(item, nullptr);
    game.Prefs().deleteKey("GodManGuide");
    item->data.Parameter3 = 1.f;  // every roll wins: the chain would never end
    item->Show();
    EXPECT_FALSE(item->isShow);
    EXPECT_TRUE(item->roll().isActive()) << "the chain waits like a lost roll";
}

TEST_F(SideBarOffersTest, AnOfferButtonRollsAtItsConfiguredIntervalAndGoesBackAfterTheAnswer)
{
    ASSERT_TRUE(started);
    NormalEventItem* item = Item<NormalEventItem>("OfferColumn/EventHolder2/EventItem2");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(HolderOn(*item));
    game.Prefs().setInt("SpeedUpGuide", 1);
    item->data.EventIntervalTime = 40.f;
    // The chance is read when a roll is made. With 0 the roll inside Show() loses and starts the
    // 40 s wait; the 1 set afterwards makes the next roll win.
    item->data.Probability = 0.f;
    item->Show();  // a lost draw (a draw of exactly 0 would win)
    item->data.Probability = 1.f;
    game.RunFor(39.f);
    EXPECT_FALSE(item->isShow) << "not before the configured 40 s";
    game.RunFor(1.5f);
    EXPECT_TRUE(item->isShow);
    EXPECT_TRUE(HolderOn(*item));
    game.RunFor(0.3f);

    item->Click();
    item->Click();
    UIGetMoney* popup = UiGame::Panel<UIGetMoney>(EUITYPE::UIGetMoney);
    ASSERT_NE(popup, nullptr);
    game.RunFor(0.3f);
    popup->OnCloseClick();
    game.RunFor(0.6f);
    EXPECT_FALSE(item->isShow);
    EXPECT_FALSE(HolderOn(*item)) << "a declined offer goes back too";
    EXPECT_NEAR(X(*item), 202.5f, 0.01f);
    EXPECT_EQ(game.Prefs().getInt(UIGetMoney::TakenTodayKey("2"), 0), 0);
    // 0.6 s have already passed since the answer, so this ends at 39.6 s, short of the 40 s
    // interval; the 1.5 s below bring it to 41.1 s and past it.
    game.RunFor(39.f);
    EXPECT_FALSE(item->isShow);
    game.RunFor(1.5f);
    EXPECT_TRUE(item->isShow) << "the next roll after the interval";
}

// Tells two kinds of no apart. A spent daily limit stops the button and leaves no roll pending,
// while a student offer that is held back keeps its roll running and can still come out later.
TEST_F(SideBarOffersTest, TheDailyLimitStopsTheRollsAndTheStudentOfferWaitsForTheExam)
{
    ASSERT_TRUE(started);
    game.Prefs().setInt("SpeedUpGuide", 1);
    NormalEventItem* money = Item<NormalEventItem>("OfferColumn/EventHolder2/EventItem2");
    NormalEventItem* students = Item<NormalEventItem>("OfferColumn/EventHolder4/EventItem4");
    ASSERT_TRUE(money && students);
    money->data.Probability = 1.f;
    // Stores exactly the limit, the smallest count that must already stop the offer, even with a
    // winning chance of 1.
    game.Prefs().setInt(UIGetMoney::TakenTodayKey("2"), money->data.DailyLimit);
    money->Show();
    EXPECT_TRUE(money->Stopped());
    EXPECT_FALSE(money->roll().isActive());

    students->data.Probability = 1.f;
    // A count of 2 holds the student offer back although its chance is 1; with the count lowered
    // to 1 the same call brings it out.
    game.Prefs().setInt("TemporaryCount0", 2);
    students->Show();
    EXPECT_FALSE(students->isShow);
    EXPECT_TRUE(students->roll().isActive());
    game.Prefs().setInt("TemporaryCount0", 1);
    students->Show();
    EXPECT_TRUE(students->isShow);
}

TEST_F(SideBarOffersTest, TheScratchCardGoesBackAfterItsTapAndTheGodFigureShowsOnceTheGodIsMet)
{
    ASSERT_TRUE(started);
    GGLItem* card = GGLItem::Instance.get();
    ASSERT_NE(card, nullptr);
    card->data.Parameter2 = 30.f;
    card->ShowGGL();
    // Lets the card finish sliding out before the tap, so the tap does not land in the middle of
    // the motion.
    game.RunFor(0.3f);
    card->Click();
    game.RunFor(0.3f);
    EXPECT_FALSE(card->isShow);
    EXPECT_FALSE(HolderOn(*card));
    EXPECT_TRUE(card->roll().isActive());

    GodManFigure* figure = GodManFigure::Instance.get();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->isShow);
    EXPECT_FLOAT_EQ(figure->gameObject().transform().localScale().x, 0.f);
    game.Prefs().setInt("GodManGuide", 1);
    // Offer "3" is opened directly, without a listener. Declining it is enough for the figure to
    // grow from scale 0 to 1 once the popup has closed, because GodManGuide was set beforehand.
    UIGetMoney* popup = UIGetMoney::Open(*GF::DataManager::Instance().GetNormalEventData("3"), nullptr);
    ASSERT_NE(popup, nullptr);
    game.RunFor(0.3f);
    popup->OnCloseClick();
    game.RunFor(0.4f);
    EXPECT_TRUE(figure->isShow);
    EXPECT_FLOAT_EQ(figure->gameObject().transform().localScale().x, 1.f);
}

}  // namespace
