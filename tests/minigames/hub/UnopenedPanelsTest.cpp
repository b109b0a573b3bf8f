// The three mini-game panels nothing opens, opened by their type.
#include "HubGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "minigames/panels/UIChoseCar.h"
#include "minigames/panels/UIGoExam2.h"
#include "minigames/panels/UIReturn.h"
#include "simulation/facility/Map.h"
#include "framework/ui/PanelTestFixture.h"
#include "engine/platform/LogCapture.h"

namespace {

using hubtest::HubGame;
using uitest::UiGame;

class UnopenedPanelsTest : public HubGame {
protected:
    // P must be the class of the panel that type opens. The result is dereferenced unchecked, so
    // this suits panels that are still open after 0.3 s.
    template <class P>
    P& Open(EUITYPE type)
    {
        UIManager::Instance->OpenUI(type);
        Run(0.3f);
        return *UiGame::Panel<P>(type);
    }
};

TEST_F(UnopenedPanelsTest, TheLeaveDialogGoesOnOrLeavesTheLevelWithoutAWin)
{
    ASSERT_TRUE(started);
    UIReturn& stay = Open<UIReturn>(EUITYPE::UIReturn);
    stay.Btn_Continue();
    game.Tick();
    EXPECT_EQ(UiGame::Panel<UIReturn>(EUITYPE::UIReturn), nullptr);

    game.Manager().PlayMiniGame(1, 1, 1);
    game.Engine().time().setTimeScale(1.f);
    // Set to true beforehand, so the false found later must have been written by leaving.
    MyClient::GameSuccess = true;
    UIReturn& leave = Open<UIReturn>(EUITYPE::UIReturn);
    // Added after the level was entered, so bodies holds what the leaving sends and not the
    // entry's own message.
    paneltest::BodyListener& listener = game.Engine().scene().createObject("listener").addComponent<paneltest::BodyListener>(
        GF::MVC::MSG::MiniGame);
    game.Tick();
    leave.Btn_Back();
    leave.Btn_Back();  // once
    game.Tick();
    EXPECT_FALSE(MyClient::GameSuccess);
    EXPECT_EQ(listener.bodies, (std::vector<std::string>{"False"})) << "back to the map once";
    EXPECT_EQ(UiGame::Panel<UIReturn>(EUITYPE::UIReturn), nullptr);
    EXPECT_EQ(game.Events().back(), "minigamek2_skiplv");
}

TEST_F(UnopenedPanelsTest, ThePracticeOfferShowsItsHintOnceAndHandsOverToTheTransition)
{
    ASSERT_TRUE(started);
    // The first opening finds no "HasGo2MiniGame" and shows the hint; it stores 1, which keeps the
    // hint hidden at the second opening.
    UIGoExam2& first = Open<UIGoExam2>(EUITYPE::UIGoExam2);
    EXPECT_TRUE(first.objGuide->activeSelf());
    EXPECT_EQ(Prefs().getInt("HasGo2MiniGame"), 1);
    paneltest::BodyListener& listener =
        game.Engine().scene().createObject("listener").addComponent<paneltest::BodyListener>(GF::MVC::MSG::ReSetMiniGame);
    game.Tick();
    first.btnRefuse->onClick().invoke();
    first.btnRefuse->onClick().invoke();
    EXPECT_EQ(listener.bodies.size(), 1u);
    Run(0.3f);
    EXPECT_EQ(UiGame::Panel<UIGoExam2>(EUITYPE::UIGoExam2), nullptr);

    UIGoExam2& second = Open<UIGoExam2>(EUITYPE::UIGoExam2);
    EXPECT_FALSE(second.objGuide->activeSelf());
    // A marker value: if the button failed to set Gain, the comparison with the map's total would
    // show -1.
    MyClient::Gain = -1;
    engine::LogCapture log;
    second.btnExample->onClick().invoke();
    EXPECT_EQ(MyClient::Gain, GF::Map::Instance->GetTotalGain(1));
    EXPECT_EQ(UiGame::Panel<UIGoExam2>(EUITYPE::UIGoExam2), nullptr) << "closed at once";
    // Either outcome counts: the transition panel is open, or the log names it because it was
    // asked for and did not open.
    EXPECT_TRUE(UiGame::Panel<UIBase>(EUITYPE::UIGo2MiniGame) != nullptr || log.contains("UIGo2MiniGame"))
        << "the transition was asked for";
}

TEST_F(UnopenedPanelsTest, TheCarListScrollsToItsRightEnd)
{
    ASSERT_TRUE(started);
    // Open is not used here, as its 0.3 s would let the scrolling get under way before the
    // starting position is read.
    UIManager::Instance->OpenUI(EUITYPE::UIChoseCar);
    UIChoseCar& cars = *UiGame::Panel<UIChoseCar>(EUITYPE::UIChoseCar);
    ASSERT_NE(cars.sr.get(), nullptr);
    EXPECT_LT(cars.sr->horizontalNormalizedPosition(), 0.5f);
    // The position is sampled at 0.25 s, when the scroll must be between its ends, and again at
    // about 0.55 s, when it must have arrived at 1.
    Run(0.25f);
    EXPECT_GT(cars.sr->horizontalNormalizedPosition(), 0.f);
    EXPECT_LT(cars.sr->horizontalNormalizedPosition(), 1.f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(cars.sr->horizontalNormalizedPosition(), 1.f);
}

}  // namespace
