/*
 * Checks the star panel, which turns experience into stars and a fill, and the burst of flying
 * stars on the main screen. The panel test replaces the thresholds in the shared data and opens
 * the panel anew for each amount of experience. The burst is driven by notifications and watched
 * through its child count and its pool.
 */
#include "../UiGame.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/bus/MSG.h"
#include "ui/main/GetStar.h"
#include "ui/main/UIStar.h"

#include <gtest/gtest.h>

using uitest::UiGame;

namespace {

UiGame::Options Quiet()
{
    UiGame::Options options;
    options.stored["DailyOver"] = 1;
    return options;
}

// The walk visits every object and has no early end, so the test on found keeps the first match.
// Null when the scene has no burst.
GetStar* Burst()
{
    GetStar* found = nullptr;
    engine::Engine::current().scene().forEachObject([&](engine::GameObject& o) {
        if (!found) found = o.getComponent<GetStar>();
    });
    return found;
}

}  // namespace

TEST(StarPanelTest, StarsAndFillAsTheExperienceStandsWhenItOpens)
{
    UiGame game(Quiet());
    ASSERT_TRUE(game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); }));
    // A reference into the shared data, so the assignment below changes the table itself.
    std::vector<float>& thresholds = GF::DataManager::Instance().GetMapExp();
    thresholds = {50.f, 150.f, 300.f, 500.f};
    game.Manager().TotalExp = 800;
    struct Case {
        int exp;
        int stars;
        float fill;
    };
    // The fill is the way from the last threshold to the next, with TotalExp as the fifth: 650
    // gives (650 - 500) / (800 - 500) = 0.5, and 49 gives 49 / 50 = 0.98. Reaching a threshold
    // exactly earns the star and empties the bar; above 800 it stays full.
    for (const Case c : {Case{49, 0, 0.98f}, Case{50, 1, 0.f}, Case{650, 4, 0.5f}, Case{800, 5, 1.f}, Case{9000, 5, 1.f}}) {
        SCOPED_TRACE(c.exp);
        game.Manager().curExp = c.exp;
        auto& panel = dynamic_cast<UIStar&>(UIManager::Instance->OpenUI(EUITYPE::UIStar));
        EXPECT_NEAR(panel.progressImg->fillAmount(), c.fill, 1e-5f);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(panel.star[static_cast<std::size_t>(i)]->isOn(), i < c.stars) << i;
            EXPECT_EQ(panel.arrUnlockObj[static_cast<std::size_t>(i)]->activeSelf(), i < c.stars) << i;
        }
        game.RunFor(0.3f);
        panel.Close();
        ASSERT_TRUE(game.RunUntil([] { return !UiGame::Panel<UIStar>(EUITYPE::UIStar); }, 1.f));
    }
}

TEST(StarPanelTest, TheBurstFliesOneStarPerPointAndReusesThemOnceLanded)
{
    UiGame game(Quiet());
    ASSERT_TRUE(game.RunToMainScreen());
    GetStar* burst = Burst();
    ASSERT_NE(burst, nullptr);
    const std::size_t before = burst->gameObject().childCount();
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ShowStar, 0);
    EXPECT_EQ(burst->gameObject().childCount(), before);
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ShowStar, 20);
    // Sent while the first twenty still fly, so none can be reused and the children grow by 40.
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ShowStar, 20);
    EXPECT_EQ(burst->gameObject().childCount(), before + 40);
    game.RunFor(1.6f);
    EXPECT_EQ(burst->StarPool.size(), 40u);
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ShowStar, 5);
    EXPECT_EQ(burst->gameObject().childCount(), before + 40) << "landed stars are reused";
    // Five of the 40 landed stars leave the pool again.
    EXPECT_EQ(burst->StarPool.size(), 35u);
}
