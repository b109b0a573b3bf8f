// The money-shortfall rule and the grey price buttons, on the real game over its main screen.
#include "ui/UiGame.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/kit/MoneyShortfall.h"
#include "ui/kit/PriceButton.h"
#include "ui/main/UIToast.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;

// Each test gets a whole game of its own. The constructor cannot hold fatal assertions, so it only
// notes in started whether the main screen came up, and the tests that work on the running map
// assert that first.
class MoneyShortfallTest : public ::testing::Test {
protected:
    MoneyShortfallTest() : game(UiGame::Options{}) { started = game.RunToMainScreen(); }
    // GodManIdle is static and outlives the fixture, so the lambda a test installed is dropped
    // here. Otherwise the next test would be answered by this one's last case.
    ~MoneyShortfallTest() override { MoneyShortfall::GodManIdle = nullptr; }

    // Writes the level directly instead of calling Unlock(), so a case can also take the ground
    // back to 0, as the third case does after two at level 1. The map must be loaded, since the
    // building is used unchecked.
    void SetSubjectTwo(int level) { GF::Map::Instance->FindBuilding("M1kemu2")->Level = level; }
    std::string Toasted() const { return UIToast::Instance->txtToast->text(); }
    void WaitForToastToEnd() { game.RunFor(2.f); }

    UiGame game;
    bool started = false;
};

// GuideFor gets its whole state as arguments, so the table can try combinations without bringing
// the map into them.
TEST_F(MoneyShortfallTest, TheGuideOfTheFirstMapByGroundMarkersAndGod)
{
    struct Case {
        int scene;
        bool groundBuilt, speedUpGuide, godManGuide, godIdle;
        int guide;
    };
    // On map 0 a built ground gives 12 until the speed-up marker is set, whatever the god's marker
    // and idleness. An unbuilt ground gives 50 if the god is idle and his marker unset, whatever
    // the speed-up marker. Maps 1 and 2 give 0.
    const Case cases[] = {
        {0, true, false, false, true, 12},  {0, true, false, true, false, 12}, {0, true, true, false, true, 0},
        {0, false, false, false, true, 50}, {0, false, true, false, true, 50}, {0, false, false, true, true, 0},
        {0, false, false, false, false, 0}, {1, true, false, false, true, 0},  {2, false, false, false, true, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyShortfall::GuideFor(c.scene, c.groundBuilt, c.speedUpGuide, c.godManGuide, c.godIdle), c.guide)
            << "map " << c.scene << " ground " << c.groundBuilt << " speed-up marker " << c.speedUpGuide
            << " god marker " << c.godManGuide << " idle " << c.godIdle;
    }
}

TEST_F(MoneyShortfallTest, AShortMoneyPriceOffersTheSpeedUpPlacesTheGodAndLeadsOnPayingNothing)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    int speedUpOffers = 0;
    gm.SpeedUpShow.push_back([&] { ++speedUpOffers; });
    // Each case on the first map: ground level, markers, the god idle; the guide opened or the toast.
    struct Case {
        int ground;
        bool speedUpGuide, godManGuide, godIdle;
        bool guideOpens;
    };
    const Case cases[] = {
        {1, false, false, true, true}, {1, true, false, true, false}, {0, false, false, true, true},
        {0, false, true, true, false}, {0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ground << c.speedUpGuide << c.godManGuide << c.godIdle);
        SetSubjectTwo(c.ground);
        // A marker left by the case before would change the result, so an unset one is deleted
        // rather than skipped.
        c.speedUpGuide ? game.Prefs().setInt("SpeedUpGuide", 1) : game.Prefs().deleteKey("SpeedUpGuide");
        c.godManGuide ? game.Prefs().setInt("GodManGuide", 1) : game.Prefs().deleteKey("GodManGuide");
        // The flag is copied into the lambda because the hook stays installed after this pass of
        // the loop.
        MoneyShortfall::GodManIdle = [idle = c.godIdle] { return idle; };
        // 100 against a price of 101 is short by one, so each case takes the refusing path.
        gm.SetMoney(100.f);
        const int offersBefore = speedUpOffers;
        // Read before the call: a guide already in progress must not be credited to it, and opened
        // below is then false without any waiting.
        const bool guideBefore = gm.IsInGuide;
        EXPECT_FALSE(MoneyShortfall::CoverMoney(101.f));
        EXPECT_FLOAT_EQ(gm.GetMoney(), 100.f) << "nothing paid";
        EXPECT_EQ(speedUpOffers, offersBefore + 1);
        if (!c.guideOpens) {
            EXPECT_EQ(Toasted(), "Not enough money");
        }
        // The guide's panel opening is the request arriving (a guide's end clears IsInGuide).
        const bool opened = !guideBefore && game.RunUntil([] { return UIManager::Instance->GetUI(EUITYPE::UIGuide) != nullptr; }, 0.6f);
        EXPECT_EQ(opened, c.guideOpens);
        // The next case needs guideBefore to be false. Left true, it would make opened false
        // whatever the rule did.
        gm.IsInGuide = false;
        if (UIManager::Instance->GetUI(EUITYPE::UIGuide)) UIManager::Instance->CloseUI(EUITYPE::UIGuide);
        WaitForToastToEnd();
    }
    EXPECT_TRUE(MoneyShortfall::CoverMoney(100.f)) << "an equal balance covers the price";
    // One offer for each of the five short cases; the covered price just above adds none.
    EXPECT_EQ(speedUpOffers, 5);
}

TEST_F(MoneyShortfallTest, AShortDiamondPriceShowsItsToastAndNothingElse)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    int speedUpOffers = 0;
    gm.SpeedUpShow.push_back([&] { ++speedUpOffers; });
    gm.SetDiamond(5.f);
    // Currency 1 is diamonds. A balance of 5 covers a price of 5, and 6 is short by one; neither
    // call takes anything.
    EXPECT_TRUE(MoneyShortfall::Cover(1, 5.f));
    EXPECT_FALSE(MoneyShortfall::Cover(1, 6.f));
    EXPECT_EQ(Toasted(), "Not enough diamonds");
    EXPECT_FLOAT_EQ(gm.GetDiamond(), 5.f);
    EXPECT_EQ(speedUpOffers, 0);
}

TEST_F(MoneyShortfallTest, APriceButtonGreysOnlyWithTheSettingAndFollowsTheBalance)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    engine::GameObject& object = game.Engine().scene().createObject("btnBuy");
    engine::Image& image = object.addComponent<engine::Image>();
    engine::Button& button = object.addComponent<engine::Button>();
    button.setTargetGraphic(&image);
    auto normal = std::make_shared<engine::Sprite>();
    normal->name = "btn_green";
    auto grey = std::make_shared<engine::Sprite>();
    grey->name = "btn_grey";
    image.setSprite(normal);
    PriceButton& price = PriceButton::On(button);
    EXPECT_EQ(&PriceButton::On(button), &price) << "one helper per button";
    // With no normal picture given, the one the image already shows serves as normal, which is why
    // btn_green is expected back when the button is not grey.
    price.SetPictures(nullptr, grey);

    // Each step: the setting, the balance; whether the button is grey then.
    struct Step {
        bool setting;
        float money;
        bool grey;
    };
    // A balance equal to the price of 500 is enough and 499 is not. The last step turns the
    // setting off right after a grey one, so the normal picture has to return even though 10 is
    // far too little.
    const Step steps[] = {{false, 10.f, false}, {false, 500.f, false}, {true, 10.f, true},
                          {true, 500.f, false}, {true, 499.f, true},    {false, 10.f, false}};
    for (const Step& s : steps) {
        GF::DataManager::Instance().config.ButtonNeedGray = s.setting;
        // The price goes in before the balance, so the state checked is the one reached after the
        // balance's announcement.
        price.SetPrice(PriceButton::Currency::Money, 500.f);
        gm.SetMoney(s.money);  // announces "MSG_ReCheckMoney"
        EXPECT_EQ(price.IsGrey(), s.grey) << s.setting << " " << s.money;
        EXPECT_EQ(image.sprite().get(), s.grey ? grey.get() : normal.get());
    }
    GF::DataManager::Instance().config.ButtonNeedGray = true;
    // The money still stands at 10 from the last step, enough for a price of 3, so the grey can
    // only come from the 2 diamonds.
    price.SetPrice(1, 3.f);
    gm.SetDiamond(2.f);
    EXPECT_TRUE(price.IsGrey()) << "a diamond price reads the diamonds";
    gm.SetDiamond(3.f);
    EXPECT_FALSE(price.IsGrey());
    // The config belongs to a singleton that other tests share, so the setting is put back to off.
    GF::DataManager::Instance().config.ButtonNeedGray = false;
}

}  // namespace
