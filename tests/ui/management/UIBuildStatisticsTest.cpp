// The buildings and statistics panel on the real first map: its tabs, the rows after a build
// (gains as the total refreshed them), the buy button's way to the build panel, and the faces.
#include "../offers/OffersMoreGame.h"

#include "data/DRBuilding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/management/BuildingItem.h"
#include "ui/management/StatisticItem.h"
#include "ui/management/UIBuild.h"
#include "ui/management/UIBuildStatistics.h"

#include <string>
#include <vector>

namespace {

// These marks are stored before the game starts. The same set serves the build panel's own tests,
// where they keep the star guides from coming up between a build and what follows it.
uitest::UiGame::Options Markers()
{
    uitest::UiGame::Options options;
    options.stored = {{"GodManGuide", 1}, {"SpeedUpGuide", 1}, {"StarGuide1", 1}, {"StarGuide2", 1},
                      {"StarGuide9", 1}};
    return options;
}

// Formats through the game's own currency formatter, so the row checks compare amounts and do not
// depend on how large numbers are shortened.
std::string GainText(float gain) { return GF::GFUtil::Instance().FormatCurrency(gain, 2) + "/min"; }

class UIBuildStatisticsTest : public offerstest::OffersMoreTest {
protected:
    UIBuildStatisticsTest() : OffersMoreTest(Markers()) {}

    static GF::Map& Map() { return *GF::Map::Instance.get(); }
    // The tab travels as the panel's opening parameter: 0 for the buildings, 1 for the statistics.
    // The wait lets the opening finish before a test reads positions or clicks.
    UIBuildStatistics* OpenList(int tab)
    {
        UIBuildStatistics* panel = Open<UIBuildStatistics>(EUITYPE::UIBuildStatistics, {tab});
        game.RunFor(0.3f);
        return panel;
    }
    void CloseList(UIBuildStatistics& panel)
    {
        panel.OnCloseClick();
        game.RunFor(0.3f);
    }
    // Keeps the map's order, which the statistics rows are compared against index by index.
    static std::vector<GF::Building*> Built()
    {
        std::vector<GF::Building*> built;
        for (const auto& b : Map().Buildings)
            if (b && b->Level > 0) built.push_back(b.get());
        return built;
    }
};

// Tab 0 comes up again after tab 1, so a panel that remembered its last tab instead of obeying the
// parameter would fail the third case.
TEST_F(UIBuildStatisticsTest, OpensOnTheTabItsParameterNames)
{
    ASSERT_TRUE(started);
    struct Case {
        int tab;
        bool buildings;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.tab);
        UIBuildStatistics* panel = OpenList(c.tab);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->objBuildingPanel->activeSelf(), c.buildings);
        EXPECT_EQ(panel->objStatisticsPanel->activeSelf(), !c.buildings);
        EXPECT_EQ(panel->build->isOn(), c.buildings);
        // The chosen tab stands 13 units higher than the other, 378 against 365, and the two swap
        // when the choice changes.
        EXPECT_FLOAT_EQ(panel->build->transform().localPosition().y, c.buildings ? 378.f : 365.f);
        EXPECT_FLOAT_EQ(panel->statistics->transform().localPosition().y, c.buildings ? 365.f : 378.f);
        CloseList(*panel);
        EXPECT_EQ(Shown<UIBuildStatistics>(EUITYPE::UIBuildStatistics), nullptr);
    }
}

// Builds one facility through the real button, spoils the recorded gains, and opens the
// statistics. Opening must work the gains out again, and the rows, the panel's total and the map's
// total must then agree.
TEST_F(UIBuildStatisticsTest, AfterABuildTheRowsShowTheGainsTheTotalIsMadeOf)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    // Enough for the canteen's price of 1500, so the tap below does build.
    gm.SetMoney(2000.f);
    UIBuild* build = Open<UIBuild>(EUITYPE::UIBuild, {Map().FindBuilding("M1canting")});
    game.RunFor(0.3f);
    Tap(build->btnBuild);
    game.RunFor(0.5f);
    ASSERT_EQ(Map().FindBuilding("M1canting")->Level, 1);

    // Gains recorded before the refresh: the rows must not show these.
    for (GF::Building* b : Built()) b->Gain = 123456.f;
    UIBuildStatistics* panel = OpenList(1);
    ASSERT_NE(panel, nullptr);
    // Collected after the opening, though the pointers would be the same: what matters is that the
    // gains behind them have been refreshed by now.
    const std::vector<GF::Building*> built = Built();
    ASSERT_EQ(panel->StatisticRows.size(), built.size());
    int total = 0;
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(built[i]->Data->Name());
        StatisticItem* row = panel->StatisticRows[i].get();
        EXPECT_EQ(row->_building.get(), built[i]) << "rows in map order";
        EXPECT_NE(built[i]->Gain, 123456.f) << "refreshed";
        EXPECT_EQ(row->txtGain->text(), GainText(built[i]->Gain));
        // Each gain loses its fraction before it is added, so two gains of 10.6 would count as 20
        // and not 21. Adding first and cutting afterwards could differ from the map's total.
        total += static_cast<int>(built[i]->Gain);
    }
    EXPECT_EQ(panel->txtGain->text(), GainText(float(total)));
    EXPECT_EQ(total, Map().GetTotalGain(0));

    // One building row per facility; a built one has no buy button.
    ASSERT_EQ(panel->BuildingRows.size(), Map().Buildings.size());
    for (const auto& row : panel->BuildingRows)
        EXPECT_EQ(row->btnBuy->gameObject().activeSelf(), row->_building->Level == 0) << row->_building->Data->Name();
    // The statistics rows stand before the list's two trailing children.
    engine::GameObject* list = panel->statisticsObjTemplate->parent();
    EXPECT_EQ(list->child(list->childCount() - 1)->name(), "Note");
    // The last child is the note and one more stands before it, so the last row is third from the
    // end. A row added simply at the end would come after the note.
    EXPECT_EQ(list->child(list->childCount() - 3)->getComponent<StatisticItem>(), panel->StatisticRows.back().get());
}

// A buy in the list never pays: it either leaves the list standing for want of money or closes it
// and opens the build panel. Stars do not stop it, as the lock is shown by the build panel.
TEST_F(UIBuildStatisticsTest, TheBuyButtonLeadsToTheBuildPanelWhenTheMoneyCoversThePrice)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    gm.SetStarCount(0);
    struct Case {
        const char* building;
        float money;
        bool opensBuildPanel;
        bool locked;  // the build panel shows the star lock
    };
    // 1000 is short of the canteen's 1500, and an equal 1500 is enough. The third case has the
    // money but, at zero stars, arrives at a locked build panel.
    const Case cases[] = {{"M1canting", 1000.f, false, false}, {"M1canting", 1500.f, true, false},
                          {"M1kemu2", 9000.f, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.building << " " << c.money);
        gm.SetMoney(c.money);
        UIBuildStatistics* panel = OpenList(0);
        gm.SetMoney(c.money);  // the running income may have paid while the list opened
        BuildingItem* row = nullptr;
        // Found by name, so the case does not depend on where the building stands in the list.
        for (const auto& r : panel->BuildingRows)
            if (r->_building->Data->Name() == c.building) row = r.get();
        ASSERT_NE(row, nullptr);
        // The row goes with the list: what it stood for is kept here.
        const GF::Building* bought = row->_building.get();
        row->Buy();
        // The second call acts as a double tap while the list may already be closing; it must not
        // pay or disturb the way to the build panel.
        row->Buy();
        EXPECT_FLOAT_EQ(gm.GetMoney(), c.money) << "the list pays nothing";
        game.RunFor(0.3f);
        EXPECT_EQ(Shown<UIBuildStatistics>(EUITYPE::UIBuildStatistics) == nullptr, c.opensBuildPanel);
        UIBuild* build = Shown<UIBuild>(EUITYPE::UIBuild);
        ASSERT_EQ(build != nullptr, c.opensBuildPanel);
        if (build) {
            EXPECT_EQ(build->_building.get(), bought);
            EXPECT_EQ(build->objLock->activeSelf(), c.locked);
            build->OnCloseClick();
        } else {
            // When the money was short the list is still open, and it has to go before the next
            // case opens its own.
            CloseList(*panel);
        }
        game.RunFor(0.3f);
    }
}

// Sets levels and gains directly on the map's buildings and asks FaceOf, with no panel open. Five
// buildings are needed, as the weakest mark by rank first appears at five built.
TEST_F(UIBuildStatisticsTest, FacesMarkTheTopAndOverFourBuiltTheWeakestEarner)
{
    ASSERT_TRUE(started);
    std::vector<GF::Building*> all;
    for (const auto& b : Map().Buildings) all.push_back(b.get());
    ASSERT_GE(all.size(), 5u);
    struct Case {
        std::vector<float> gains;  // of the first buildings, built; the rest not built
        std::vector<StatisticItem::Face> faces;
    };
    using F = StatisticItem::Face;
    // With four built, the lowest earner at 10 stays ordinary; with a fifth at 40, the same 10
    // becomes the weakest. A built one earning 0 is the weakest even among four, and also when it
    // stands alone, where it might otherwise count as the top.
    const Case cases[] = {
        {{50.f, 30.f, 20.f, 10.f}, {F::Top, F::Ordinary, F::Ordinary, F::Ordinary}},
        {{50.f, 30.f, 20.f, 10.f, 40.f}, {F::Top, F::Ordinary, F::Ordinary, F::Weakest, F::Ordinary}},
        {{50.f, 0.f, 20.f, 10.f}, {F::Top, F::Weakest, F::Ordinary, F::Ordinary}},
        {{0.f}, {F::Weakest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gains.size());
        // The whole map is set before the first face is asked for, because a face depends on the
        // other buildings. Those beyond the case go back to level 0 and gain 0, so nothing is left
        // over from the case before.
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i]->Level = i < c.gains.size() ? 1 : 0;
            all[i]->Gain = i < c.gains.size() ? c.gains[i] : 0.f;
        }
        for (std::size_t i = 0; i < c.gains.size(); ++i) EXPECT_EQ(StatisticItem::FaceOf(*all[i]), c.faces[i]) << i;
    }
}

}  // namespace
