// The build panel on the real first map: the star lock, building with and without the money,
// the grey button, the tutorials a build starts, and a second tap during the closing pop.
#include "../offers/OffersMoreGame.h"

#include "data/DRBuilding.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "stations/CameraControl.h"
#include "ui/management/UIBuild.h"

#include <string>

namespace {

uitest::UiGame::Options Markers()
{
    uitest::UiGame::Options options;
    // The shortfall shows its toast, and no star guide comes between a build and its own guide.
    options.stored = {{"GodManGuide", 1}, {"SpeedUpGuide", 1}, {"StarGuide1", 1}, {"StarGuide2", 1},
                      {"StarGuide9", 1}};
    return options;
}

// Opens the build panel on a chosen building of the first map. The tests set stars and money
// directly on the game manager and tap the real button.
class UIBuildTest : public offerstest::OffersMoreTest {
protected:
    UIBuildTest() : OffersMoreTest(Markers()) {}

    // The name must be one the map has; the callers that dereference the result at once depend on
    // it.
    static GF::Building* Building(const char* name) { return GF::Map::Instance->FindBuilding(name); }
    UIBuild* OpenBuild(GF::Building& building)
    {
        // The building itself is the opening parameter, not its name or id, so the panel works on
        // the same object whose level the tests read.
        UIBuild* panel = Open<UIBuild>(EUITYPE::UIBuild, {&building});
        game.RunFor(0.3f);
        return panel;
    }
    // Gives the address of the sprite now on the button, to be compared with the panel's own grey
    // and normal sprites; equality means the same sprite object, not a similar picture.
    static const engine::Sprite* ButtonPicture(UIBuild& panel)
    {
        return panel.btnBuild->gameObject().getComponent<engine::Image>()->sprite().get();
    }
};

// 0 stands for no tutorial. The name has to match with its map prefix: M1kemu2 starts guide 2,
// while M2kemu2 starts none, and neither does an empty name.
TEST(UIBuildGuides, TheSubjectTwoGroundAndTheGarageStartTheirTutorials)
{
    const std::pair<const char*, int> cases[] = {
        {"M1kemu2", 2}, {"M1weixiuchang", 4}, {"M1canting", 0}, {"M2kemu2", 0}, {"", 0}};
    for (const auto& [name, guide] : cases) EXPECT_EQ(UIBuild::GuideAfterBuild(name), guide) << name;
}

// Runs five buildings through the panel, from a star lock and a short balance to builds with and
// without a tutorial. A failed case must leave level, money and panel as they were; a build raises
// the level to 1, takes the price and closes the panel.
TEST_F(UIBuildTest, BuildsWhenTheStarsAndTheMoneyAllow)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    struct Case {
        const char* building;
        int stars;
        float money;
        bool locked;  // the lock stands in place of the button
        bool builds;
        bool guide;  // a tutorial follows the build
    };
    // Each case has its own building, because a build lasts for the rest of the test and the loop
    // demands level 0 at the start.
    const Case cases[] = {
        {"M1kemu3", 1, 1e6f, true, false, false},       // 2 stars asked
        {"M1kemu4", 3, 199999.f, false, false, false},  // 1 short of the price
        {"M1canting", 0, 1500.f, false, true, false},   // an equal balance covers the price
        {"M1kemu2", 1, 9000.f, false, true, true},      // guide 2, half a second after the panel is gone
        {"M1weixiuchang", 3, 80000.f, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        GF::Building* building = Building(c.building);
        ASSERT_NE(building, nullptr);
        ASSERT_EQ(building->Level, 0);
        gm.SetStarCount(c.stars);
        // An earlier case may have started a tutorial, and this case must not begin as if one were
        // still running.
        gm.IsInGuide = false;
        UIBuild* panel = OpenBuild(*building);
        ASSERT_NE(panel, nullptr);
        gm.SetMoney(c.money);  // after the opening, so no running income lands before the tap
        EXPECT_EQ(panel->btnBuild->gameObject().activeSelf(), !c.locked);
        EXPECT_EQ(panel->objLock->activeSelf(), c.locked);
        if (c.locked) {
            const std::string lock = panel->objLock->getComponentInChildren<engine::Text>(true)->text();
            EXPECT_EQ(lock, "Unlocks at " + std::to_string(building->Data->StarUnlock()) + " stars");
        }
        EXPECT_EQ(panel->buildCost->text(), GF::GFUtil::Instance().FormatCurrency(float(building->Data->Cost()), 2));

        // The running income may have paid meanwhile: the price is measured from the balance at the tap.
        const float before = gm.GetMoney();
        // The tap is tried in the locked case as well, where the button is hidden, to show that
        // nothing is built or paid.
        Tap(panel->btnBuild);
        EXPECT_EQ(building->Level, c.builds ? 1 : 0);
        // Money is checked before the game runs on, so the difference is the price alone: for the
        // canteen, 1500 less 1500 leaves 0.
        EXPECT_FLOAT_EQ(gm.GetMoney(), c.builds ? before - float(building->Data->Cost()) : before);
        game.RunFor(0.3f);
        EXPECT_EQ(Shown<UIBuild>(EUITYPE::UIBuild) == nullptr, c.builds) << "a build closes the panel";
        if (!c.builds) {
            panel->OnCloseClick();
            game.RunFor(0.3f);
            EXPECT_EQ(Shown<UIBuild>(EUITYPE::UIBuild), nullptr);
        }
        if (c.guide) {
            // The tutorial comes a while after the panel is gone, so this waits for it, up to 1.2
            // seconds, instead of looking once.
            EXPECT_TRUE(game.RunUntil([] { return UIManager::Instance->GetUI(EUITYPE::UIGuide) != nullptr; }, 1.2f));
        }
        game.RunFor(0.2f);
        // A guide left open would still be there when the next case opens its panel.
        if (UIManager::Instance->GetUI(EUITYPE::UIGuide)) UIManager::Instance->CloseUI(EUITYPE::UIGuide);
    }
    ASSERT_NE(uitest::UiGame::Main(), nullptr);
    // Relies on the M1kemu2 case above having built; full scale is how the button counts as
    // brought in.
    EXPECT_EQ(uitest::UiGame::Main()->btnMiniGame->transform().localScale(), engine::Vector3::one())
        << "the subject-two ground brings the mini-game button in";
}

// 5000 would pay for three builds at 1500, so a lack of money cannot be what stops the second tap.
TEST_F(UIBuildTest, ASecondTapDuringTheClosingPopBuildsAndPaysNothingMore)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    GF::Building* hall = Building("M1canting");
    gm.SetMoney(5000.f);
    UIBuild* panel = OpenBuild(*hall);
    // Taken after the panel has opened, with no running of the game before the taps, so income
    // does not blur the 1500.
    const float before = gm.GetMoney();
    Tap(panel->btnBuild);
    Tap(panel->btnBuild);
    EXPECT_FLOAT_EQ(gm.GetMoney(), before - 1500.f);
    game.RunFor(0.3f);
    EXPECT_EQ(Shown<UIBuild>(EUITYPE::UIBuild), nullptr);
}

// The focus lasts as long as the panel: closing must clear both the flag and the followed object,
// or the camera would stay tied to the building.
TEST_F(UIBuildTest, TheCameraFocusesTheOfferedBuildingUntilThePanelCloses)
{
    ASSERT_TRUE(started);
    auto cameras = game.Engine().scene().findObjectsOfType<CameraControl>(true);
    // A single camera control is required, so that the one inspected is surely the one the panel
    // steers.
    ASSERT_EQ(cameras.size(), 1u);
    CameraControl& camera = *cameras.front();
    GF::Building* hall = Building("M1canting");
    UIBuild* panel = OpenBuild(*hall);
    game.RunFor(0.6f);
    EXPECT_TRUE(camera.isFocus);
    EXPECT_EQ(camera.followObj.get(), &hall->gameObject());
    panel->OnCloseClick();
    game.RunFor(0.3f);
    EXPECT_FALSE(camera.isFocus);
    EXPECT_EQ(camera.followObj.get(), nullptr);
}

// The grey picture needs both the setting and a short balance: 100 against a price of 1500 greys
// with the setting on and not with it off, and an exact 1500 never does.
TEST_F(UIBuildTest, TheButtonGreysOnAShortBalanceOnlyWhenTheConfigurationAsks)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    // A reference into the shared configuration, so the assignments in the loop change what the
    // panel reads. The value found is kept and put back at the end, as other tests use the same
    // object.
    bool& needGray = GF::DataManager::Instance().config.ButtonNeedGray;
    const bool shipped = needGray;
    struct Case {
        bool needGray;
        float money;
        bool grey;
    };
    const Case cases[] = {{true, 100.f, true}, {true, 1500.f, false}, {false, 100.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.needGray << " " << c.money);
        // Set before the panel opens, together with the money, because the first picture is
        // checked right after the opening.
        needGray = c.needGray;
        gm.SetMoney(c.money);
        UIBuild* panel = OpenBuild(*Building("M1canting"));
        EXPECT_EQ(ButtonPicture(*panel), c.grey ? panel->spGray.get() : panel->spNormal.get());
        // Lifts the balance to at least 2100, above the price, while the panel stays open; the
        // button must change without a reopening.
        gm.SetMoney(c.money + 2000.f);  // announced: the picture follows the balance
        EXPECT_EQ(ButtonPicture(*panel), panel->spNormal.get());
        panel->OnCloseClick();
        game.RunFor(0.3f);
    }
    needGray = shipped;
}

}  // namespace
