// The lucky mail box's panel on the real game: the draw, collect, open-all and what they pay.
#include "EventPopupGame.h"

#include "engine/ui/Toggle.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Map.h"
#include "stations/events/AdsBoxItem.h"
#include "ui/events/UIAdsBox.h"
#include "ui/events/UIAdsBoxItem.h"

#include <gtest/gtest.h>

namespace {

using uitest::UiGame;
using GF::AdsBoxReward;

TEST(UIAdsBoxItemTest, TheDrawTakesTheFirstEntryItsNumberReaches)
{
    const std::vector<AdsBoxReward> rewards{{0, 1.f, 50}, {1, 2.f, 80}, {2, 3.f, 100}};
    struct Case {
        float r;
        int index;
    };
    const Case cases[] = {{0.f, 0}, {50.f, 0}, {50.5f, 1}, {80.f, 1}, {99.9f, 2}, {100.f, 2}, {100.5f, -1}};
    for (const Case& c : cases) EXPECT_EQ(UIAdsBoxItem::Pick(rewards, c.r), c.index) << c.r;
    // The 80 entry taken: the next envelope draws over 50 and 100 only.
    const std::vector<AdsBoxReward> left{{0, 1.f, 50}, {2, 3.f, 100}};
    EXPECT_EQ(UIAdsBoxItem::Pick(left, 60.f), 1);
}

class UIAdsBoxTest : public ::testing::Test {
protected:
    UIAdsBoxTest() : game(Options())
    {
        started = eventtest::RunToMap(game);
        if (!started) return;
        income = static_cast<float>(GF::Map::Instance->GetTotalGain(1));
        box = dynamic_cast<UIAdsBox*>(&UIManager::Instance->OpenUI(EUITYPE::UIAdsBox));
        game.Tick();
    }
    static UiGame::Options Options() { return eventtest::MapOptions({{"ExamGuide", 1}, {"AdsBoxGuide", 1}, {"AdBoxCd0", 0}}); }
    // The draw replaced by the given rewards before any envelope opens.
    void Draw(std::vector<AdsBoxReward> rewards) { box->adsBox->Rewards = std::move(rewards); }
    UIAdsBoxItem& Item(std::size_t i) { return *box->items.at(i).get(); }
    float Paid(const AdsBoxReward& r) const { return r.Type == 0 ? r.Num * income : 0.f; }
    static bool Open() { return UiGame::Panel<UIAdsBox>(EUITYPE::UIAdsBox) != nullptr; }
    float Money() { return game.Manager().Money(); }

    UiGame game;
    bool started = false;
    float income = 0.f;
    UIAdsBox* box = nullptr;
};

TEST_F(UIAdsBoxTest, CollectAfterOneEnvelopePaysThatOneOnceAndRestartsTheMailBox)
{
    ASSERT_TRUE(started);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->items.size(), 3u);
    Draw({{0, 2.f, 50}, {1, 10.f, 80}, {0, 5.f, 100}});
    const float before = Money();
    const float diamonds = game.Manager().Diamond();
    Item(0).Open();
    Item(1).Open();  // closed to taps once one is open
    EXPECT_TRUE(Item(0).isOpen);
    EXPECT_FALSE(Item(1).isOpen);
    const AdsBoxReward won = Item(0).reward;
    game.RunFor(1.5f);
    // The others turned over: every entry shown once.
    std::vector<float> nums{Item(0).reward.Num, Item(1).reward.Num, Item(2).reward.Num};
    std::sort(nums.begin(), nums.end());
    EXPECT_EQ(nums, (std::vector<float>{2.f, 5.f, 10.f}));
    EXPECT_TRUE(Item(0).tlgBg->isOn());
    EXPECT_FALSE(Item(1).tlgBg->isOn());
    EXPECT_FALSE(box->buttons->activeSelf());
    game.RunFor(0.6f);
    EXPECT_TRUE(box->buttons->activeSelf());

    box->OnConfigClick();
    box->OnConfigClick();
    game.RunFor(0.4f);
    game.Tick();
    EXPECT_FALSE(Open());
    EXPECT_NEAR(Money() - before, Paid(won), 0.01f);
    EXPECT_FLOAT_EQ(game.Manager().Diamond() - diamonds, won.Type == 1 ? won.Num : 0.f);
    EXPECT_EQ(game.Prefs().getInt("AdBoxCd0"), 300);
    EXPECT_FALSE(AdsBoxItem::Instance->IsReady());
}

TEST_F(UIAdsBoxTest, OpenAllPaysEveryEnvelopeOnceAndExtraEnvelopesPayNothing)
{
    ASSERT_TRUE(started);
    Draw({{2, 3.f, 100}});  // one hearts entry for three envelopes
    eventtest::Heard& keys = eventtest::Listen(game, GF::MVC::MSG::GetMiniGameKey);
    const float before = Money();
    Item(1).Open();
    game.RunFor(2.1f);
    box->OnAdsClick();
    box->OnAdsClick();  // nothing is left to add
    EXPECT_EQ(box->Get.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Item(i).tlgBg->isOn());
    game.RunFor(1.f);
    game.Tick();
    EXPECT_FALSE(Open());
    EXPECT_EQ(game.Prefs().getInt("MGHP"), 13) << "absent counts as 10";
    EXPECT_NEAR(Money(), before, 0.01f);
    // More than one reward: the key icons fly a second later.
    EXPECT_TRUE(keys.bodies.empty());
    game.RunFor(1.1f);
    EXPECT_EQ(keys.bodies, (std::vector<std::string>{"False"}));
}

// Open-all after collect has begun must neither take the focus back nor pay a second time, and
// its delayed collect must not run on the panel once it is gone.
TEST_F(UIAdsBoxTest, OpenAllDuringTheCollectClosePaysNothingMore)
{
    ASSERT_TRUE(started);
    Draw({{0, 2.f, 50}, {0, 5.f, 80}, {0, 9.f, 100}});
    const float before = Money();
    Item(0).Open();
    const AdsBoxReward won = Item(0).reward;
    game.RunFor(2.6f);
    box->OnConfigClick();
    box->OnAdsClick();
    EXPECT_FALSE(box->handleAble());
    EXPECT_EQ(box->Get.size(), 1u);
    game.RunFor(1.f);
    EXPECT_FALSE(Open());
    EXPECT_NEAR(Money() - before, Paid(won), 0.01f);
}

TEST_F(UIAdsBoxTest, ACollectTapAfterOpenAllPaysEachEnvelopeOnce)
{
    ASSERT_TRUE(started);
    Draw({{0, 2.f, 50}, {0, 5.f, 80}, {0, 9.f, 100}});
    const float before = Money();
    Item(2).Open();
    game.RunFor(2.6f);
    box->OnAdsClick();
    box->OnConfigClick();  // the player beats the offer's own collect
    game.RunFor(1.f);
    EXPECT_FALSE(Open());
    EXPECT_NEAR(Money() - before, 16.f * income, 0.01f);
}

}  // namespace
