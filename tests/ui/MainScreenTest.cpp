// The main screen on the real content with "GUIDE" stored: its opening, counters, buttons,
// running income, experience bands and icon flights.
#include "UiGame.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/MSG.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using uitest::UiGame;

// Runs the game through its launch to the main screen, then drives it by bus notifications,
// clicks, manager values and the clock, and reads the results back from widgets, the manager and
// stored preferences. Send delivers a notification through the same facade the game uses. The
// fixture notes whether the launch succeeded, and each test asserts that before touching the
// panel. Tests that stop or speed up game time do so to tell real-time behaviour from behaviour
// tied to game time or physics steps.
void Send(const char* name, GF::MVC::NotificationValue body = {})
{
    GF::MVC::Facade::getInstance()->SendNotification(name, std::move(body));
}

class MainScreenTest : public ::testing::Test {
protected:
    // Fatal gtest assertions cannot be used in a constructor, so the outcome is kept in started
    // for the test body to assert. The wait for the loading panel is skipped if the main screen
    // never came.
    MainScreenTest() : game(UiGame::Options{})
    {
        started = game.RunToMainScreen();
        // Past the loading screen, so the main screen has the focus.
        if (started) started = game.RunUntil([] { return UiGame::Loading() == nullptr; });
    }
    // Looks the panel up on each call, so it follows a close and reopen. It must not be called
    // while the main screen is closed, since the pointer is dereferenced unchecked.
    UIMain& Main() { return *UiGame::Main(); }
    std::string Money() const { return GF::GFUtil::Instance().FormatCurrency(GameManager::Instance->GetMoney(), 2); }

    UiGame game;
    bool started = false;
};

TEST_F(MainScreenTest, OpensTwoHundredthsOfASecondAfterPlayBegins)
{
    ASSERT_TRUE(started);
    // The launch has already opened the screen, so it is closed first; otherwise Begin would have
    // nothing visible to open.
    UIManager::Instance->CloseUI(EUITYPE::UIMain);
    game.Tick();
    ASSERT_EQ(UiGame::Main(), nullptr);
    game.Manager().Begin();
    EXPECT_EQ(UiGame::Main(), nullptr);
    // Real time: the time scale changes nothing.
    game.Engine().time().setTimeScale(0.f);
    // The delay is 0.02 s: 0.015 s falls short of it, and another 0.01 s makes 0.025 s and passes
    // it.
    game.Engine().tick(0.015f);
    EXPECT_EQ(UiGame::Main(), nullptr);
    game.Engine().tick(0.01f);
    EXPECT_NE(UiGame::Main(), nullptr);
}

TEST_F(MainScreenTest, CountersShowTheStateOfPlayAndFollowEveryChange)
{
    ASSERT_TRUE(started);
    game.Tick();
    EXPECT_EQ(Main().txtMoney->text(), Money());
    GameManager& manager = game.Manager();

    manager.SetMoney(12345.f);
    manager.SetDiamond(7.f);
    // The capacity has to be set before the count, because the count is clamped against it: 60
    // becomes 55.
    manager.SetMaxStudentCount(55);
    manager.SetCurStudentCount(60);  // above the capacity: shown and stored as the capacity
    game.Tick();
    EXPECT_EQ(Main().txtMoney->text(), "12.35K");
    EXPECT_EQ(Main().txtDiamand->text(), "7");
    EXPECT_EQ(Main().txtStudentCount->text(), "<color=#35ba16>55</color>/55");
    EXPECT_EQ(manager.CurStudentCount(), 55);

    // The income of 30 s, rebuilt in the physics step after a change and not before.
    GF::Map& map = *GF::Map::Instance.get();
    const std::string income = GF::GFUtil::Instance().FormatCurrency(static_cast<float>(map.GetTotalGain(1) / 2), 2);
    EXPECT_EQ(Main().txtGain->text(), income + "<size=15>/30s</size>");
    // The income itself does not change here, so a marker text is the way to tell a rebuild from
    // an untouched label.
    Main().txtGain->setText("stale");
    game.Tick(3);
    EXPECT_EQ(Main().txtGain->text(), "stale");
    Send(GF::MVC::MSG::UpdateTaskMsg);
    game.Tick();
    EXPECT_EQ(Main().txtGain->text(), income + "<size=15>/30s</size>");

    // Stars and experience by map 1's thresholds.
    const std::vector<float> thresholds = GF::DataManager::Instance().GetMapExp();
    ASSERT_EQ(thresholds.size(), 4u);
    // One point below the second threshold, so the single point sent next lands exactly on it.
    // That already counts as two stars, and the new band starts at 0 out of the gap to the third
    // threshold.
    manager.curExp = static_cast<int>(thresholds[1]) - 1;
    Send(GF::MVC::MSG::AddExp, 1);
    EXPECT_EQ(manager.GetStarCount(), 2);
    EXPECT_EQ(Main().txtStar->text(), "2");
    EXPECT_EQ(Main().txtExp->text(),
              "<color=#ffda10>0</color>/" + std::to_string(static_cast<int>(thresholds[2] - thresholds[1])));
    EXPECT_FLOAT_EQ(Main().imgStarProgress->fillAmount(), 0.f);
    EXPECT_EQ(game.Prefs().getInt("Map1StarCount"), 2);
    manager.curExp = static_cast<int>(thresholds[3]);
    // Adding 0 makes the screen work out the stars again from the value just written to curExp.
    Main().AddExp(0);
    EXPECT_EQ(manager.GetStarCount(), 4);
    EXPECT_EQ(game.Prefs().getInt("UnlockMap3"), 1);
    manager.curExp = manager.TotalExp;
    Main().AddExp(0);
    EXPECT_EQ(manager.GetStarCount(), 5);
    EXPECT_FLOAT_EQ(Main().imgStarProgress->fillAmount(), 1.f);
}

TEST_F(MainScreenTest, AMapWithoutThresholdsHasNoStarsUntilItIsWhole)
{
    ASSERT_TRUE(started);
    engine::LogCapture log;
    // The configuration belongs to a singleton that outlives this test, so the thresholds are
    // copied and put back at the end. The checks in between are non-fatal, so a failed one does
    // not skip the restore.
    const std::vector<float> shipped = GF::DataManager::Instance().config.Map1Exp;
    GF::DataManager::Instance().config.Map1Exp.clear();
    GameManager& manager = game.Manager();
    // With no thresholds the whole map is one band, so the text reads 30 out of TotalExp and the
    // stars stay at 0 until the total is reached.
    manager.curExp = 30;
    Main().AddExp(0);
    EXPECT_EQ(manager.GetStarCount(), 0);
    EXPECT_EQ(Main().txtExp->text(), "<color=#ffda10>30</color>/" + std::to_string(manager.TotalExp));
    EXPECT_TRUE(log.contains("star thresholds"));
    manager.curExp = manager.TotalExp;
    Main().AddExp(0);
    EXPECT_EQ(manager.GetStarCount(), 5);
    GF::DataManager::Instance().config.Map1Exp = shipped;
}

TEST_F(MainScreenTest, ButtonsOpenTheirPanelsByType)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* path;
        const char* panel;
    };
    // Paths are relative to the UIMain panel. The equipment and statistics buttons share one panel
    // type.
    const Case cases[] = {
        {"transUITop/btnStar", "UIStar"},     {"btnSetting", "UISetting"},       {"BottomBar/btnEquipment", "UIBuildStatistics"},
        {"BottomBar/btnStatistics", "UIBuildStatistics"}, {"BottomBar/btnStaff", "UIStudentInfo"},
        {"BottomBar/btnTask", "UITask"},      {"btnScene", "UIMapGuide"},
        {"btnShop", "UIShop"},
    };
    engine::EventSystem& events = game.Engine().events();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh capture for each button, so a message logged for an earlier one cannot satisfy
        // this check.
        engine::LogCapture log;
        const engine::ClickResult click = events.click(std::string("UIRoot/MainRoot/UIMain/") + c.path);
        ASSERT_TRUE(click) << click.detail;
        // Opened, or, for a panel not shipped yet, asked for by its type.
        UIBase* opened = nullptr;
        // The table holds panel names as text, so the type is found by comparing the name of each
        // enum value.
        for (int type = 0; type < EUITYPECount; ++type)
            if (EUITYPEName(static_cast<EUITYPE>(type)) == c.panel) opened = UIManager::Instance->GetUI(static_cast<EUITYPE>(type));
        EXPECT_TRUE(opened || log.contains(std::string("panel template '") + c.panel + "' not found"));
        if (opened) {
            // Closed again so that the next click starts from the main screen without this panel
            // over it.
            UIManager::Instance->CloseUI(engine::Ref<UIBase>(opened));
            game.Tick();
        }
    }
    // Shown only once the closed course is built on map 1.
    EXPECT_EQ(Main().btnMiniGame->transform().localScale(), engine::Vector3::zero());
    EXPECT_EQ(Main().btnTry->transform().localScale(), engine::Vector3::zero());
}

TEST_F(MainScreenTest, TheFirstTapHidesTheHintEvenInAFrameWithoutAPhysicsStep)
{
    ASSERT_TRUE(started);
    ASSERT_TRUE(Main().objGuide->activeSelf());
    game.Engine().time().setTimeScale(0.f);
    game.Engine().input().tap({540.f, 1000.f});
    // The three frames run no physics step, so the hint stays. No second tap follows, so the hint
    // vanishing later shows that the first was remembered.
    game.Tick(3);
    EXPECT_TRUE(Main().objGuide->activeSelf());  // no step has run yet
    game.Engine().time().setTimeScale(1.f);
    game.Tick();
    EXPECT_FALSE(Main().objGuide->activeSelf());
}

TEST_F(MainScreenTest, RunningIncomePaysASixthOfTheIncomePerMinuteEveryTenSecondsOfGameTime)
{
    ASSERT_TRUE(started);
    struct Case {
        float timeScale;
        float realSeconds;
        int payments;
    };
    // 35 s of game time holds payments at 10, 20 and 30 s, with 5 s to spare against frame
    // rounding. Double speed reaches the same 35 s in 17.5 real seconds, and a stopped clock pays
    // nothing.
    const Case cases[] = {{1.f, 35.f, 3}, {2.f, 17.5f, 3}, {0.f, 30.f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        // A new main screen starts its income routine afresh.
        UIManager::Instance->CloseUI(EUITYPE::UIMain);
        game.Tick();
        UIManager::Instance->OpenUI(EUITYPE::UIMain);
        GameManager& manager = game.Manager();
        const int perMinute = GF::Map::Instance->GetTotalGain(1);
        // The division is on whole numbers, so an income below 6 would pay 0 and the comparison
        // would prove nothing. The rounding applies to each payment: 100 a minute pays 16 three
        // times, 48 and not 50.
        ASSERT_GT(perMinute / 6, 0) << "the fixture school earns nothing";
        const float before = manager.GetMoney();
        game.Engine().time().setTimeScale(c.timeScale);
        game.RunFor(c.realSeconds);
        game.Engine().time().setTimeScale(1.f);
        EXPECT_FLOAT_EQ(manager.GetMoney() - before, static_cast<float>(c.payments * (perMinute / 6)));
    }
}

TEST_F(MainScreenTest, CapacityIconsRaiseTheCapacityByTenOneAtEachLanding)
{
    ASSERT_TRUE(started);
    GameManager& manager = game.Manager();
    const int capacity = manager.GetMaxStudentCount();
    Send(GF::MVC::MSG::GetMiniGameKey, true);
    // The landings are spread out: some but not all ten have happened by 1.2 s, at least one is
    // outstanding at 2.2 s, and all are in by 2.5 s.
    game.RunFor(1.2f);
    const int early = manager.GetMaxStudentCount() - capacity;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 10);
    game.RunFor(1.f);
    EXPECT_LT(manager.GetMaxStudentCount(), capacity + 10);
    game.RunFor(0.3f);
    EXPECT_EQ(manager.GetMaxStudentCount(), capacity + 10);
    EXPECT_EQ(game.Prefs().getInt("Map1MaxStudentCount"), capacity + 10);
}

TEST_F(MainScreenTest, AMiniGameHidesTheDisplayAndTheReturnShowsItHalfASecondLaterOnRealTime)
{
    ASSERT_TRUE(started);
    engine::GameObject& task = Main().Task->gameObject();
    Send(GF::MVC::MSG::MiniGame, true);
    EXPECT_EQ(Main().transform().localScale(), engine::Vector3::zero());
    EXPECT_EQ(task.transform().localScale(), engine::Vector3::zero());
    // A timer on game time would never fire at scale 0 and would fire after 0.25 real seconds at
    // scale 2. Both must still be hidden at 0.45 s and shown at 0.55 s.
    for (const float scale : {0.f, 2.f}) {
        SCOPED_TRACE(scale);
        game.Engine().time().setTimeScale(scale);
        Send(GF::MVC::MSG::MiniGame, false);
        game.RunFor(0.45f);
        EXPECT_EQ(task.transform().localScale(), engine::Vector3::zero());
        game.RunFor(0.1f);
        EXPECT_EQ(Main().transform().localScale(), engine::Vector3::one());
        EXPECT_EQ(task.transform().localScale(), engine::Vector3::one());
        // Hides the display again so the next scale starts from the same state.
        Send(GF::MVC::MSG::MiniGame, true);
    }
}

TEST_F(MainScreenTest, TheTopMarginSettingLowersTheTopBar)
{
    ASSERT_TRUE(started);
    EXPECT_EQ(Main().transUITop->anchoredPosition(), engine::Vector2(0.f, 0.f));
    // The preference is stored before the message goes out, since the message carries no value. A
    // setting of 1 moves the bar 30 units down, which is negative y.
    game.Prefs().setFloat("UITop", 1.f);
    Send(GF::MVC::MSG::ChangeUITop);
    EXPECT_EQ(Main().transUITop->anchoredPosition(), engine::Vector2(0.f, -30.f));
}

}  // namespace
