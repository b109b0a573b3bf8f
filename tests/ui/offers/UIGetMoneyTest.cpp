// The reward-offer popup on the real game: the four offers, paying once, the per-day counts and
// the refused second open.
#include "ui/UiGame.h"

#include "data/DataManager.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/util/GFUtil.h"
#include "simulation/facility/Map.h"
#include "ui/offers/UIGetMoney.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using uitest::UiGame;

// Runs on the platform's own clock, so the per-day keys are built from the current date and never
// written out as a fixed one.
class UIGetMoneyTest : public ::testing::Test {
protected:
    UIGetMoneyTest() : game(UiGame::Options{}) { started = game.RunToMainScreen(); }

    // Hands out a copy of the shared record, so a test's offer is separate from the table. The id
    // must exist, as the lookup is dereferenced unchecked.
    GF::NormalEventData Offer(const char* id) { return *GF::DataManager::Instance().GetNormalEventData(id); }
    int Income() { return GF::Map::Instance->GetTotalGain(1); }
    int TakenToday(const char* id) { return game.Prefs().getInt(UIGetMoney::TakenTodayKey(id), 0); }
    std::string Currency(float v) { return GF::GFUtil::Instance().FormatCurrency(v, 2); }
    UIGetMoney* Popup() { return UiGame::Panel<UIGetMoney>(EUITYPE::UIGetMoney); }

    UiGame game;
    bool started = false;
};

// Takes and declines the four offers in turn. The listener is answered at the first tap, the
// reward follows once the popup is gone, and a second tap during the closing motion changes
// neither.
TEST_F(UIGetMoneyTest, EachOfferShowsItsValueAndPaysOnceWhenTakenAndNothingWhenDeclined)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    ASSERT_GT(Income(), 0) << "the map earns, so money values mean something";
    // Each case: offer id, taken; value shown; money and diamonds paid; counted today.
    struct Case {
        const char* id;
        bool take;
        std::string value;
        float money;
        float diamonds;
        int counted;
    };
    const float income = static_cast<float>(Income());
    // With an income of 50, offer "2" shows and pays 500, while "3" shows 15 but adds no money
    // here and is not counted. "1" pays diamonds, and "4" pays neither currency but is counted.
    const Case cases[] = {
        {"1", true, "+20", 0.f, 20.f, 1},
        {"1", false, "+20", 0.f, 0.f, 0},
        {"2", true, "+" + Currency(10.f * income), 10.f * income, 0.f, 1},
        {"2", false, "+" + Currency(10.f * income), 0.f, 0.f, 0},
        {"3", true, "+" + Currency(3.f * income / 10.f), 0.f, 0.f, 0},
        {"3", false, "+" + Currency(3.f * income / 10.f), 0.f, 0.f, 0},
        {"4", true, "+5", 0.f, 0.f, 1},
        {"4", false, "+5", 0.f, 0.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.take ? " taken" : " declined"));
        // The cases share one game and their rewards add up, so each is measured as a difference
        // from the values read just before it.
        const float money = gm.GetMoney();
        const float diamonds = gm.GetDiamond();
        const int counted = TakenToday(c.id);
        const int buses = game.Prefs().getInt("TemporaryCount0", 0);
        std::vector<bool> answers;
        UIGetMoney* popup = UIGetMoney::Open(Offer(c.id), [&](bool taken) { answers.push_back(taken); });
        ASSERT_NE(popup, nullptr);
        game.RunFor(0.3f);
        EXPECT_EQ(popup->txtValue->text(), c.value);
        if (std::string(c.id) == "1") {
            // Colour parts run from 0 to 1; scaled to 255 they are compared to within half a step.
            EXPECT_NEAR(popup->txtValue->color().r * 255.f, 18.f, 0.5f);
            EXPECT_NEAR(popup->txtValue->color().b * 255.f, 234.f, 0.5f);
        }
        EXPECT_TRUE(popup->btnAds->gameObject().child(2)->activeSelf()) << "free marker";
        // Two taps each: the second one lands during the closing motion.
        for (int tap = 0; tap < 2; ++tap) c.take ? popup->OnAdsClick() : popup->OnCloseClick();
        EXPECT_EQ(answers, std::vector<bool>{c.take}) << "answered at once, and once";
        EXPECT_FLOAT_EQ(gm.GetMoney(), money) << "nothing paid before the popup is gone";
        game.RunFor(0.4f);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_FLOAT_EQ(gm.GetMoney() - money, c.money);
        EXPECT_FLOAT_EQ(gm.GetDiamond() - diamonds, c.diamonds);
        EXPECT_EQ(TakenToday(c.id) - counted, c.counted);
        // A taken offer "4" shows up here as one more in TemporaryCount0; the other cases must
        // leave that number alone.
        EXPECT_EQ(game.Prefs().getInt("TemporaryCount0", 0) - buses, std::string(c.id) == "4" && c.take ? 1 : 0);
        EXPECT_EQ(answers.size(), 1u);
    }
    // Showing and taking the offers must not have changed the reward in the table the offers are
    // copied from.
    EXPECT_FLOAT_EQ(GF::DataManager::Instance().GetNormalEventData("4")->RewardNumber, 5.f) << "the shared record";
    EXPECT_EQ(TakenToday("3"), 0) << "the god of wealth's offer is never counted";
}

// The date is part of the key, so a new day starts at zero without any reset. Opening without a
// listener must still pay and count.
TEST_F(UIGetMoneyTest, TwoMoneyOffersTakenTodayCountTwoUnderTodaysKey)
{
    ASSERT_TRUE(started);
    const std::string today = engine::Platform::current().clock().now().formatMDY();
    EXPECT_EQ(UIGetMoney::TakenTodayKey("2"), "NormalEvent" + today + "2");
    for (int i = 0; i < 2; ++i) {
        UIGetMoney* popup = UIGetMoney::Open(Offer("2"), nullptr);
        ASSERT_NE(popup, nullptr);
        game.RunFor(0.3f);
        popup->OnAdsClick();
        game.RunFor(0.4f);
    }
    EXPECT_EQ(TakenToday("2"), 2);
}

// While one offer is open, later ones are turned away by three routes: the static Open, the
// manager's OpenUI and InitData on the open popup itself.
TEST_F(UIGetMoneyTest, ASecondOpenWhileOneIsOpenIsRefusedAndItsOpenerHearsNoAtOnce)
{
    ASSERT_TRUE(started);
    GameManager& gm = game.Manager();
    std::vector<std::string> heard;
    UIGetMoney* first = UIGetMoney::Open(Offer("2"), [&](bool t) { heard.push_back(std::string("first ") + (t ? "yes" : "no")); });
    ASSERT_NE(first, nullptr);
    game.RunFor(0.3f);
    EXPECT_EQ(UIGetMoney::Open(Offer("1"), [&](bool t) { heard.push_back(std::string("second ") + (t ? "yes" : "no")); }),
              nullptr);
    // The same through the manager's own open, which hands back the open popup.
    UIManager::Instance->OpenUI(EUITYPE::UIGetMoney, [&](UIBase& p) {
        dynamic_cast<UIGetMoney&>(p).InitData(Offer("1"), [&](bool t) { heard.push_back(std::string("third ") + (t ? "yes" : "no")); });
    });
    first->InitData(Offer("1"), [&](bool t) { heard.push_back(std::string("fourth ") + (t ? "yes" : "no")); });
    // There is no "third" in the list: for a popup that is already open the manager does not run
    // the setup callback, so that listener is never handed over. The other two hear no before a
    // single frame has passed.
    EXPECT_EQ(heard, (std::vector<std::string>{"second no", "fourth no"}));
    EXPECT_EQ(first->data.EventId, "2") << "the open offer stays";

    const float money = gm.GetMoney();
    // The refused attempts must not have replaced the first offer's listener or reward: it still
    // answers yes and pays ten times the income, not the diamonds of offer "1".
    first->OnAdsClick();
    game.RunFor(0.4f);
    EXPECT_EQ(heard.back(), "first yes");
    EXPECT_FLOAT_EQ(gm.GetMoney() - money, 10.f * static_cast<float>(Income()));
}

}  // namespace
