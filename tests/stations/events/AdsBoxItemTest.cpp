// The lucky mail box on map 1 of the real game: its countdown on real time, saved per map as
// it runs, its taps through the engine's world taps.
#include "MapEventGame.h"

#include "engine/camera/Camera.h"
#include "engine/ui/WorldText.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/procedures/ProcedurePreload.h"
#include "stations/events/AdsBoxItem.h"
#include "tests/support/ChildProcess.h"
#include "ui/events/UIAdsBox.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

namespace {

using uitest::UiGame;

UiGame::Options Stored(std::map<std::string, int> stored) { return eventtest::MapOptions(std::move(stored)); }

AdsBoxItem& Box() { return *AdsBoxItem::Instance.get(); }
bool PanelOpen() { return UiGame::Panel<UIAdsBox>(EUITYPE::UIAdsBox) != nullptr; }

TEST(AdsBoxItemTest, CountsDownOnRealTimeSavingEverySecondThenATapOpensThePanel)
{
    UiGame game(Stored({{"ExamGuide", 1}, {"AdsBoxGuide", 1}, {"AdBoxCd0", 12}}));
    ASSERT_TRUE(eventtest::RunToMap(game));
    ASSERT_NE(AdsBoxItem::Instance.get(), nullptr);
    const int start = Box().cd;
    EXPECT_GE(start, 9);
    EXPECT_LE(start, 12);
    EXPECT_TRUE(Box().objCd->activeSelf());
    EXPECT_FALSE(Box().objIcon->activeSelf());

    // The time scale does not touch a real-time countdown; each step is saved as it happens.
    game.Engine().time().setTimeScale(2.f);
    game.RunFor(4.f);
    EXPECT_NEAR(Box().cd, start - 4, 1);
    EXPECT_EQ(game.Prefs().getInt("AdBoxCd0"), Box().cd);
    EXPECT_EQ(Box().txtCd->text(), "00:0" + std::to_string(Box().cd));

    // The label keeps its size on screen: 1.6 x the orthographic size / 40, the icon 1 x.
    const float size = engine::Camera::main()->orthographicSize() / 40.f;
    EXPECT_FLOAT_EQ(Box().objCd->transform().localScale().x, 1.6f * size);

    eventtest::TapOn(game, Box().gameObject());
    EXPECT_FALSE(PanelOpen()) << "not ready yet";

    ASSERT_TRUE(game.RunUntil([] { return Box().IsReady(); }, 15.f));
    EXPECT_EQ(Box().cd, 0);
    EXPECT_FALSE(Box().objCd->activeSelf());
    EXPECT_TRUE(Box().objIcon->activeSelf());
    EXPECT_EQ(game.Prefs().getInt("AdBoxCd0"), 0);
    eventtest::TapOn(game, Box().gameObject());
    EXPECT_TRUE(PanelOpen());

    // Replay starts 300 s again, at once saved and shown.
    Box().Replay();
    EXPECT_EQ(game.Prefs().getInt("AdBoxCd0"), 300);
    EXPECT_FALSE(Box().IsReady());
    game.RunFor(10.f);
    EXPECT_NEAR(Box().cd, 290, 1);
    EXPECT_EQ(Box().txtCd->text(), "04:" + std::to_string(Box().cd - 240));
}

TEST(AdsBoxItemTest, BeforeTheExamTutorialNothingShowsNothingCountsAndTapsDoNothing)
{
    UiGame game(Stored({{"AdsBoxGuide", 1}}));
    ASSERT_TRUE(eventtest::RunToMap(game));
    game.RunFor(3.f);
    EXPECT_FALSE(Box().objCd->activeSelf());
    EXPECT_FALSE(Box().objIcon->activeSelf());
    EXPECT_FALSE(Box().cdTweener.isActive());
    eventtest::TapOn(game, Box().gameObject());
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(game.Prefs().hasKey("AdBoxCd0"));
}

TEST(AdsBoxItemTest, BeforeTheMailBoxTutorialTheCountRunsUnseenAndTheReadyBoxIgnoresTaps)
{
    UiGame game(Stored({{"ExamGuide", 1}, {"AdBoxCd0", 2}}));
    ASSERT_TRUE(eventtest::RunToMap(game));
    EXPECT_FALSE(Box().objCd->activeSelf());
    ASSERT_TRUE(game.RunUntil([] { return Box().IsReady(); }, 5.f));
    EXPECT_TRUE(Box().objIcon->activeSelf());
    eventtest::TapOn(game, Box().gameObject());
    EXPECT_FALSE(PanelOpen());
}

// A tap on a map event while a panel above the main screen has the focus, or while a
// mini-game runs, does nothing.
TEST(AdsBoxItemTest, ATapWhileAPanelIsOpenOrAMiniGameRunsDoesNothing)
{
    UiGame game(Stored({{"ExamGuide", 1}, {"AdsBoxGuide", 1}, {"AdBoxCd0", 0}}));
    ASSERT_TRUE(eventtest::RunToMap(game));
    ASSERT_TRUE(game.RunUntil([] { return Box().IsReady(); }, 3.f));

    UIManager::Instance->OpenUI(EUITYPE::UISuperise);
    game.Tick();
    eventtest::TapOn(game, Box().gameObject());
    EXPECT_FALSE(PanelOpen()) << "the surprise offer has the focus";
    UIManager::Instance->CloseUI(EUITYPE::UISuperise);
    game.Tick(2);

    engine::GameObject& miniGame = game.Engine().scene().createObject("RunningMiniGame");
    const engine::Ref<engine::GameObject> before = game.Manager().objMiniGame;
    game.Manager().objMiniGame = &miniGame;
    eventtest::TapOn(game, Box().gameObject());
    EXPECT_FALSE(PanelOpen()) << "a mini-game runs";
    game.Manager().objMiniGame = before;

    eventtest::TapOn(game, Box().gameObject());
    EXPECT_TRUE(PanelOpen());
}

// Killed mid-count, the game resumes the countdown where it was, not where the map was left.
TEST(AdsBoxItemTest, ASavedCountdownSurvivesAKill)
{
    std::string folder;
    int reported = -1;
    const std::string report = testsupport::InChild(
        [](int out) {
            UiGame game(Stored({{"ExamGuide", 1}, {"AdsBoxGuide", 1}, {"AdBoxCd0", 200}}));
            if (!eventtest::RunToMap(game)) return std::string("nomap\n");
            game.RunFor(10.f);
            const std::string line = "at " + game.Prefs().file().parent_path().string() + " " +
                                     std::to_string(AdsBoxItem::Instance->cd) + "\n";
            (void)::write(out, line.data(), line.size());
            for (;;) ::pause();  // killed here, before any clean exit
        },
        [&folder, &reported](int in, pid_t child) {
            std::string line;
            char c = 0;
            while (::read(in, &c, 1) == 1 && c != '\n') line += c;
            ::kill(child, SIGKILL);
            std::istringstream words(line);
            std::string kind;
            words >> kind >> folder >> reported;
        });
    ASSERT_FALSE(folder.empty()) << report;
    int saved = -1;
    {
        auto prefs = engine::Prefs::open(std::filesystem::path(folder) / "prefs.db");
        saved = prefs->getInt("AdBoxCd0", -1);
    }
    std::filesystem::remove_all(folder);
    EXPECT_EQ(saved, reported);
    EXPECT_GE(saved, 188);
    EXPECT_LE(saved, 191);
}

// Each map keeps its own countdown: leaving map 1 stores its seconds under map 1's key, though
// the client already names the next map when the box goes.
TEST(AdsBoxItemTest, AMapChangeStoresTheCountdownUnderTheMapLeft)
{
    UiGame game(Stored({{"ExamGuide", 1}, {"AdsBoxGuide", 1}, {"AdBoxCd0", 125}, {"AdBoxCd1", 40}}));
    ASSERT_TRUE(eventtest::RunToMap(game));
    const int left = Box().cd;
    GF::ProcedureGameMain::ChangeScene(GF::ProcedurePreload::SceneIdForIndex(1));
    ASSERT_TRUE(game.RunUntil([] { return MyClient::SceneIndex == 1 && AdsBoxItem::Instance.get(); }, 20.f));
    game.Tick(3);
    EXPECT_NEAR(game.Prefs().getInt("AdBoxCd0"), left, 1);
    EXPECT_NEAR(Box().cd, 40, 2);
    EXPECT_EQ(Box().txtCd->text().substr(0, 3), "00:");

    GF::ProcedureGameMain::ChangeScene(GF::ProcedurePreload::SceneIdForIndex(0));
    ASSERT_TRUE(game.RunUntil([] { return MyClient::SceneIndex == 0 && AdsBoxItem::Instance.get(); }, 20.f));
    game.Tick(3);
    EXPECT_NEAR(Box().cd, left, 2);
    EXPECT_NEAR(game.Prefs().getInt("AdBoxCd1"), 40, 2);
}

}  // namespace
