/*
 * Runs the debug panel's cheats in a whole game, and the page positions of a scroll view on plain
 * numbers.
 */
#include "../UiGame.h"

#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "ui/settings/TestSc.h"
#include "ui/settings/UIGM.h"

#include <gtest/gtest.h>

using uitest::UiGame;

TEST(DebugPanelTest, CheatsAddWhatTheySayAndBuildingStopsWhereTheMoneyEnds)
{
    UiGame::Options options;
    options.stored["DailyOver"] = 1;
    UiGame game(options);
    ASSERT_TRUE(game.RunToMainScreen());
    UIGM& gm = *UIGM::Instance.get();

    // The result of 110 is the assumed 10 plus the 100 this adds.
    gm.AddKey();
    EXPECT_EQ(game.Prefs().getInt("MGHP", 0), 110) << "an absent stock counts as the full 10";

    // Poor: nothing is bought on credit.
    game.Manager().SetMoney(0.f);
    game.Manager().SetDiamond(0.f);
    gm.UpLevel();
    EXPECT_EQ(game.Prefs().getInt("StarGuide1", 0), 1);
    EXPECT_GE(game.Manager().GetMoney(), 0.f);
    EXPECT_GE(game.Manager().GetDiamond(), 0.f);

    gm.AddMoney();
    gm.AddDiamond();
    EXPECT_GE(game.Manager().GetMoney(), 1e8f);
    EXPECT_FLOAT_EQ(game.Manager().GetDiamond(), 10000.f);
    gm.UpLevel();
    int unbuilt = 0;
    // Empty entries are skipped; level 0 means not built.
    for (const auto& building : GF::Map::Instance->Buildings)
        if (building && building->Level == 0) ++unbuilt;
    EXPECT_EQ(unbuilt, 0);

    gm.OpenPanel();
    EXPECT_TRUE(gm.objPanel->activeSelf());
    gm.ResetData();
    EXPECT_TRUE(game.Engine().quitRequested());
    // AddKey stored this key above, so its absence shows that the reset cleared it.
    EXPECT_FALSE(game.Prefs().hasKey("MGHP"));
}

TEST(DebugPanelTest, PagesOfAScrollViewWithoutRoomToScrollDivideByNothing)
{
    EXPECT_EQ(TestSc::PagePositions(1, 500.f, 500.f), (std::vector<float>{0.f}));
    // Content of 1500 in a view of 500 leaves 1000 to scroll, so the pages lie at 0, 500 / 1000
    // and 1. In the line above nothing is left to scroll, and the single page is at 0.
    EXPECT_EQ(TestSc::PagePositions(3, 1500.f, 500.f), (std::vector<float>{0.f, 0.5f, 1.f}));
}
