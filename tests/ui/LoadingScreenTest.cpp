// The loading and no-network panels in the real launch, from an empty save or one that has
// finished its first run.
#include "UiGame.h"

#include "engine/core/GameObject.h"
#include "engine/media/AudioMixer.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/guide/UIGuide.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using uitest::UiGame;

int Count(const std::vector<std::string>& events, const std::string& name)
{
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

bool MusicStarted(UiGame& game)
{
    const auto& events = game.Engine().mixer().events();
    return std::any_of(events.begin(), events.end(), [](const engine::AudioEvent& e) { return e.clip.starts_with("BGM"); });
}

TEST(LoadingScreenTest, AFirstRunWipesTheSaveShowsTheLanguageAndHandsOverToTheTutorial)
{
    struct Language {
        const char* name;
        const char* line;
        const char* logo;
    };
    const Language languages[] = {{"ChineseSimplified", "前往驾校中...", "logo_zh"},
                                  {"ChineseTraditional", "前往駕訓班中…", "logo_tw"},
                                  {"German", "Heading to the Driving School...", "logo_en"}};
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        engine::LogCapture log;
        UiGame game({.guide = false, .language = language.name, .stored = {{"Map1Money", 5}, {"af_ad_complete", 9}}});
        ASSERT_TRUE(game.RunUntil([] { return UiGame::Loading() != nullptr; }));
        UILoading& loading = *UiGame::Loading();
        EXPECT_EQ(loading.txtLoading->text(), language.line);
        ASSERT_NE(loading.imgLogo->sprite().get(), nullptr);
        EXPECT_EQ(loading.imgLogo->sprite().name(), language.logo);
        EXPECT_FALSE(game.Prefs().hasKey("Map1Money"));
        EXPECT_EQ(game.Prefs().getInt("af_ad_complete"), 1);

        // The map is set up within the first seconds, so the bar is done in about 2 s more.
        ASSERT_TRUE(game.RunUntil([] { return UiGame::Loading() == nullptr; }, 8.f));
        EXPECT_TRUE(MusicStarted(game));
        const std::vector<std::string> events = game.Events();
        for (const char* once : {"af_loading_start", "af_loading_start_first", "logintime", "af_login", "af_login_first"})
            EXPECT_EQ(Count(events, once), 1) << once;
        EXPECT_EQ(Count(events, "Funnel"), 2);
        EXPECT_EQ(game.Engine().platform().analytics().events().at(
                      static_cast<std::size_t>(std::find(events.begin(), events.end(), "logintime") - events.begin()))["properties"]["times"],
                  "1");
        // Guide 1, the first-run tutorial, opens on the map not yet begun.
        game.RunFor(1.f);
        const auto* guide = UiGame::Panel<UIBase>(EUITYPE::UIGuide);
        ASSERT_NE(guide, nullptr) << language.name;
        EXPECT_EQ(dynamic_cast<const UIGuide*>(guide)->GuideType, 1);
        EXPECT_EQ(UiGame::Main(), nullptr);
    }
}

TEST(LoadingScreenTest, AFinishedFirstRunKeepsItsSaveCountsTheDaysStartsAndOpensNoTutorial)
{
    engine::LogCapture log;
    UiGame game({.guide = true, .online = true, .language = "English", .stored = {{"Map1Money", 5}}});
    ASSERT_TRUE(game.RunToMainScreen());
    ASSERT_TRUE(game.RunUntil([] { return UiGame::Loading() == nullptr; }));
    game.RunFor(1.f);
    EXPECT_FALSE(log.contains("'UIGuide'"));
    EXPECT_TRUE(MusicStarted(game));
    // "<date>DailyLoginTimes" was absent: this start sent 1 and stored 2 for the next one.
    const std::string key = game.Engine().platform().clock().now().formatMDY() + "DailyLoginTimes";
    EXPECT_EQ(game.Prefs().getInt(key), 2);
}

TEST(LoadingScreenTest, NoNetworkAtStartHoldsTheLoadingScreenBehindTheRetryPanel)
{
    UiGame game({.online = false, .stored = {}});
    ASSERT_TRUE(game.RunUntil([] { return UiGame::NetCheck() != nullptr; }));
    ASSERT_NE(UiGame::Loading(), nullptr);
    // Drawn over the loading screen, and the panel with the focus.
    UINetCheck& panel = *UiGame::NetCheck();
    EXPECT_GT(panel.gameObject().siblingIndex(), UiGame::Loading()->gameObject().siblingIndex());
    EXPECT_TRUE(panel.handleAble());
    game.RunFor(0.3f);  // the frame pops in
    engine::EventSystem& events = game.Engine().events();
    const std::string retry = "UIRoot/TipRoot/UINetCheck/transBg/btnRetry";

    // Still offline: the panel goes, and comes back about 3.25 s after the tap. All of it on
    // real time, so a game time scale of 0 holds nothing up.
    game.Engine().time().setTimeScale(0.f);
    ASSERT_TRUE(events.click(retry));
    UiGame::NetCheck()->OnRetryClick();  // a second tap while it shrinks does nothing
    game.RunFor(0.3f);
    EXPECT_EQ(UiGame::NetCheck(), nullptr);
    game.RunFor(2.8f);
    EXPECT_EQ(UiGame::NetCheck(), nullptr);
    ASSERT_TRUE(game.RunUntil([] { return UiGame::NetCheck() != nullptr; }, 0.3f));
    EXPECT_FALSE(MyClient::IsReady);
    game.Engine().time().setTimeScale(1.f);

    // The network coming back does not close the panel; the player's retry does, for good.
    game.Engine().platform().device().setNetworkReachable(true);
    game.RunFor(1.f);
    ASSERT_NE(UiGame::NetCheck(), nullptr);
    EXPECT_FALSE(MyClient::IsReady);
    ASSERT_TRUE(events.click(retry));
    ASSERT_TRUE(game.RunUntil([] { return MyClient::IsReady; }, 2.f));
    ASSERT_TRUE(game.RunToMainScreen());
    game.RunFor(4.f);
    EXPECT_EQ(UiGame::NetCheck(), nullptr);
    EXPECT_EQ(UiGame::Loading(), nullptr);
}

}  // namespace
