// The temporary students' side-bar button on the real main screen: out when the bus students
// leave at an exam, in when a bus is sent, kept across main screens, its pulse and its tap.
#include "OffersMoreGame.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "simulation/student/Student.h"
#include "ui/offers/SideBarPulse.h"
#include "ui/offers/TemporaryItem.h"
#include "ui/offers/UITemporary.h"

#include <cmath>

namespace {

using offerstest::OffersMoreTest;

class TemporaryItemTest : public OffersMoreTest {
protected:
    TemporaryItem* Item() const
    {
        UIMain* main = uitest::UiGame::Main();
        return main ? main->gameObject().getComponentInChildren<TemporaryItem>(true) : nullptr;
    }
    engine::GameObject& Holder() { return *Item()->gameObject().parent(); }
    float X() { return Item()->transform().localPosition().x; }
    float Spacing() { return Holder().parent()->getComponent<engine::GridLayoutGroup>()->spacing().y; }
    void Over() { for (const auto& f : std::vector(game.Manager().TemporaryOver)) f(); }
    void Hide() { for (const auto& f : std::vector(game.Manager().TemporaryHide)) f(); }
    void ReopenMain()
    {
        UIManager::Instance->CloseUI(EUITYPE::UIMain);
        game.Tick();
        UIManager::Instance->OpenUI(EUITYPE::UIMain);
        game.Tick(2);
    }
};

TEST_F(TemporaryItemTest, ComesOutWhenTheStudentsLeaveAndGoesInWhenABusIsSent)
{
    ASSERT_TRUE(started);
    ASSERT_NE(Item(), nullptr);
    EXPECT_FALSE(Holder().activeSelf());
    const float hidden = X();
    // Real time: the slide keeps its length at any time scale.
    game.Engine().time().setTimeScale(0.f);
    Over();
    EXPECT_TRUE(Holder().activeSelf());
    EXPECT_FLOAT_EQ(Spacing(), 0.f);
    EXPECT_EQ(game.Prefs().getInt("ShowTemporary"), 1);
    game.RunFor(0.1f);
    EXPECT_GT(X(), hidden);
    EXPECT_LT(X(), hidden + TemporaryItem::kSlide);
    game.RunFor(0.2f);
    EXPECT_FLOAT_EQ(X(), hidden + TemporaryItem::kSlide);
    Over();  // already out: no second slide
    game.RunFor(0.3f);
    EXPECT_FLOAT_EQ(X(), hidden + TemporaryItem::kSlide);

    Hide();
    EXPECT_EQ(game.Prefs().getInt("ShowTemporary"), 0);
    game.RunFor(0.1f);
    EXPECT_TRUE(Holder().activeSelf());
    game.RunFor(0.2f);
    EXPECT_FLOAT_EQ(X(), hidden);
    EXPECT_FALSE(Holder().activeSelf());
    EXPECT_FLOAT_EQ(Spacing(), 25.f) << "no repair button out";
    game.Engine().time().setTimeScale(1.f);
}

TEST_F(TemporaryItemTest, AButtonOutWhenTheScreenWentIsOutOnTheNextWithoutAnEvent)
{
    ASSERT_TRUE(started);
    Over();
    game.RunFor(0.3f);
    ReopenMain();
    ASSERT_NE(Item(), nullptr);
    EXPECT_TRUE(Item()->isShow);
    EXPECT_TRUE(Holder().activeSelf());
    // The old screen's button left the manager's lists.
    EXPECT_EQ(game.Manager().TemporaryOver.size(), 1u);
    EXPECT_EQ(game.Manager().TemporaryHide.size(), 1u);
}

TEST_F(TemporaryItemTest, PulsesOnGameTimeUntilItGoesIn)
{
    ASSERT_TRUE(started);
    Over();
    engine::GameObject& part = *Item()->transBg;
    auto scale = [&part] { return part.transform().localScale().x; };
    struct Step {
        float seconds;  // of game time since the last step
        float scale;
    };
    // Twice through: wait 5 s, four swings of 0.25 s to 1.1 and back, again.
    const Step steps[] = {{4.9f, 1.f}, {0.35f, 1.1f}, {0.25f, 1.f}, {0.25f, 1.1f}, {0.25f, 1.f},
                          {4.9f, 1.f}, {0.35f, 1.1f}};
    game.Engine().time().setTimeScale(2.f);
    for (const Step& step : steps) {
        game.RunFor(step.seconds / 2.f);
        EXPECT_NEAR(scale(), step.scale, 0.04f) << step.seconds;
    }
    game.Engine().time().setTimeScale(1.f);
    Hide();
    EXPECT_FLOAT_EQ(scale(), 1.f);
    game.RunFor(6.f);
    EXPECT_FLOAT_EQ(scale(), 1.f);
}

TEST_F(TemporaryItemTest, ATapOpensTheSummaryAndPutsTheButtonIn)
{
    ASSERT_TRUE(started);
    game.Prefs().setFloat("TemporaryMoney", 1234.6f);
    Over();
    game.RunFor(0.3f);
    Item()->OnClick();
    UITemporary* summary = Shown<UITemporary>(EUITYPE::UITemporary);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->txtGain->text(), "1235");
    EXPECT_FALSE(Item()->isShow);
    EXPECT_EQ(game.Prefs().getInt("ShowTemporary"), 0);
}

TEST_F(TemporaryItemTest, TheExamThatSendsTheBusStudentsAwayBringsItOutWithTheirEarnings)
{
    ASSERT_TRUE(started);
    GameManager& manager = game.Manager();
    const GF::NormalEventData* bus = GF::DataManager::Instance().GetNormalEventData("4");
    ASSERT_NE(bus, nullptr);
    GF::NormalEventData record = *bus;
    record.RewardNumber = 3;
    manager.BuildTemporaryStudent(record);
    ASSERT_TRUE(game.RunUntil([&manager] { return manager.TemporaryStudents.size() == 3; }, 20.f));
    EXPECT_FALSE(Item()->isShow);
    float gains[] = {100.f, 20.5f, 3.f};
    for (std::size_t i = 0; i < 3; ++i) manager.TemporaryStudents[i]->data.Gain = gains[i];

    manager.Graduate(0);
    EXPECT_TRUE(Item()->isShow);
    EXPECT_FLOAT_EQ(game.Prefs().getFloat("TemporaryMoney"), 123.5f);
    // An exam without bus students leaves the button and the earnings alone.
    Item()->Hide();
    manager.Graduate(0);
    EXPECT_FALSE(Item()->isShow);
    EXPECT_FLOAT_EQ(game.Prefs().getFloat("TemporaryMoney"), 123.5f);
}

}  // namespace
