// Guide requests on the real game past its first run: when the tutorial panel opens, what it
// clears on the screen, and the overlay's tap.
#include "GuideDriver.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/client/MyClient.h"
#include "ui/main/UIToast.h"

#include <gtest/gtest.h>

#include <functional>

using uitest::Guide;
using uitest::UiGame;

namespace {

class GuideDispatchTest : public ::testing::Test {
protected:
    GuideDispatchTest() : game({})
    {
        started = game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); });
    }

    UIManager& Ui() { return *UIManager::Instance.get(); }
    // Type 6 stores "StarGuide1" when its panel is made: the request's arrival, seen from outside.
    bool StarGuideOpened() { return game.Prefs().hasKey("StarGuide1"); }

    UiGame game;
    bool started = false;
};

}  // namespace

TEST_F(GuideDispatchTest, ARequestOpensAfterHalfASecondOnceNothingHoldsItBack)
{
    ASSERT_TRUE(started);
    game.Manager().ShowGuide(1, nullptr);
    game.RunFor(0.45f);
    EXPECT_EQ(Guide(), nullptr);
    game.RunFor(0.1f);
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Guide()->GuideType, 1);
    EXPECT_TRUE(game.Manager().IsInGuide);
    EXPECT_TRUE(MyClient::IsGuide);
    // Not a Chinese system language: the second coach picture.
    EXPECT_EQ(Guide()->imgCocah->sprite().name(), "guide_coach_en");
}

TEST_F(GuideDispatchTest, ARequestWaitsForWhatHoldsTheScreen)
{
    ASSERT_TRUE(started);
    engine::GameObject& course = game.Engine().scene().createObject("course");
    struct Case {
        const char* name;
        std::function<void()> hold;
        std::function<void()> release;
    };
    const Case cases[] = {
        {"a mini-game is played",
         [&] {
             game.Manager().objMiniGame = course;
             course.setActive(true);
         },
         [&] { course.setActive(false); }},
        {"the god-of-wealth popup is open", [&] { UIManager::TryOpenUI(EUITYPE::UIGodMan); },
         [&] { Ui().CloseUI(EUITYPE::UIGodMan); }},
        {"another tutorial is open", [&] { Ui().OpenUI(EUITYPE::UIGuide, {1, GF::MVC::NotificationValue{}}); },
         [&] { Ui().CloseUI(EUITYPE::UIGuide); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Prefs().deleteKey("StarGuide1");
        c.hold();
        game.Manager().ShowGuide(6, nullptr);
        game.RunFor(2.f);
        EXPECT_FALSE(StarGuideOpened());
        c.release();
        EXPECT_TRUE(game.RunUntil([&] { return StarGuideOpened(); }, 1.5f));
        game.RunFor(0.2f);
        // The star guide waits for a tap: closed here, so the next case's request is not
        // queued behind it.
        Ui().CloseUI(EUITYPE::UIGuide);
    }
}

// The panel manager would only show the open panel again: a second request waits for it and
// opens its own guide after it.
TEST_F(GuideDispatchTest, ASecondRequestIsQueuedBehindTheOpenGuide)
{
    ASSERT_TRUE(started);
    game.Manager().ShowGuide(1, nullptr);
    game.Manager().ShowGuide(6, nullptr);
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 1.f));
    game.RunFor(3.f);
    EXPECT_EQ(Guide()->GuideType, 1);
    EXPECT_FALSE(StarGuideOpened());
    Ui().CloseUI(EUITYPE::UIGuide);
    EXPECT_TRUE(game.RunUntil([&] { return StarGuideOpened(); }, 1.5f));
}

TEST_F(GuideDispatchTest, TheGuideClearsTheScreenButTheMainScreenExceptForTheExamResultGuide)
{
    ASSERT_TRUE(started);
    for (const auto& [type, cleared] : {std::pair{1, true}, std::pair{11, false}}) {
        SCOPED_TRACE(type);
        ASSERT_NE(UIManager::TryOpenUI(EUITYPE::UITask), nullptr);
        game.Manager().ShowGuide(type, nullptr);
        ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 1.f));
        game.RunFor(0.1f);
        EXPECT_EQ(UiGame::Panel<UIBase>(EUITYPE::UITask) == nullptr, cleared);
        EXPECT_NE(UiGame::Main(), nullptr);
        Ui().CloseUI(EUITYPE::UIGuide);
        Ui().CloseUI(EUITYPE::UITask);
        game.RunFor(0.1f);
    }
}

TEST_F(GuideDispatchTest, TheEndOfAGuideClearsBothGuideFlags)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* name;
        int type;
        bool closeByHand;
    };
    // 999 names no guide: its panel closes itself rather than cover the screen for good.
    for (const Case c : {Case{"closed", 1, true}, Case{"a type that runs no sequence", 999, false}}) {
        SCOPED_TRACE(c.name);
        game.Manager().ShowGuide(c.type, nullptr);
        ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 1.f) || !c.closeByHand);
        if (c.closeByHand) Ui().CloseUI(EUITYPE::UIGuide);
        game.RunFor(0.2f);
        EXPECT_EQ(Guide(), nullptr);
        EXPECT_FALSE(game.Manager().IsInGuide);
        EXPECT_FALSE(MyClient::IsGuide);
    }
}

TEST_F(GuideDispatchTest, AnOverlayTapSpeedsUpTheTextAndAdvancesOnlyOnceItIsWritten)
{
    ASSERT_TRUE(started);
    game.Manager().ShowGuide(1, nullptr);
    ASSERT_TRUE(game.RunUntil([] { return Guide() && Guide()->txtTween.isActive(); }, 2.f));
    UIGuide& guide = *Guide();
    guide.OnClick();
    EXPECT_FLOAT_EQ(guide.txtTween.timeScale(), UIGuide::kFastForward);
    EXPECT_EQ(guide.id, 1);
    ASSERT_TRUE(game.RunUntil([&] { return guide.canNext; }, 15.f));
    EXPECT_FALSE(guide.txt->text().empty());
    guide.OnClick();
    EXPECT_EQ(guide.id, 2);
}

TEST_F(GuideDispatchTest, AnOverlayTapWhileTheHandPointsShowsTheHintAndChangesNothing)
{
    ASSERT_TRUE(started);
    game.Manager().ShowGuide(1, nullptr);
    ASSERT_TRUE(game.RunUntil([] { return Guide() && Guide()->canNext; }, 15.f));
    UIGuide& guide = *Guide();
    int pressed = 0;
    guide.canNext = false;
    guide.Show([&] { ++pressed; }, {300.f, 400.f}, true);
    guide.OnClick();
    guide.OnClick();
    const UIToast* toast = UIToast::Instance.get();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isShow);
    EXPECT_EQ(toast->txtToast->text(), MyClient::Localized("220001"));
    EXPECT_EQ(guide.id, 1);
    EXPECT_EQ(pressed, 0);
    guide.btnGuide->onClick().invoke();
    guide.btnGuide->onClick().invoke();
    EXPECT_EQ(pressed, 1);  // the hand's listener goes with its first tap
}
