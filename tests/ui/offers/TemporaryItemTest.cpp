// The temporary students' side-bar button on the real main screen: out when the bus students
// leave at an exam, in when a bus is sent, kept across main screens, its pulse and its tap.
#include "OffersMoreGame.h"

#include "data/DRStaff.h"
#include "simulation/facility/SchoolTables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "simulation/student/Student.h"
#include "ui/offers/TemporaryItem.h"
#include "ui/offers/UITemporary.h"

#include <algorithm>
#include <cmath>

namespace {

using offerstest::OffersMoreTest;

// The pulse t seconds into its swings: linear between 1 and 1.1, out and back twice in 1 s.
float Swing(float t)
{
    const float phase = std::clamp(t, 0.f, 0.999f) / 0.25f;
    const int swing = static_cast<int>(phase);
    const float along = phase - static_cast<float>(swing);
    return 1.f + 0.1f * (swing % 2 == 0 ? along : 1.f - along);
}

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
    EXPECT_LT(X(), hidden + SideBarSlide::kEventDistance);
    game.RunFor(0.2f);
    EXPECT_NEAR(X(), hidden + SideBarSlide::kEventDistance, 0.01f);
    Over();  // already out: no second slide
    game.RunFor(0.3f);
    EXPECT_NEAR(X(), hidden + SideBarSlide::kEventDistance, 0.01f);

    Hide();
    EXPECT_EQ(game.Prefs().getInt("ShowTemporary"), 0);
    game.RunFor(0.1f);
    EXPECT_TRUE(Holder().activeSelf());
    game.RunFor(0.2f);
    EXPECT_NEAR(X(), hidden, 0.01f);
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
    const double shownAt = game.Engine().time().time();
    Over();
    engine::GameObject& part = *Item()->transBg;
    auto scale = [&part] { return part.transform().localScale().x; };
    // No game time, no pulse.
    game.Engine().time().setTimeScale(0.f);
    game.RunFor(6.f);
    EXPECT_FLOAT_EQ(scale(), 1.f);
    game.Engine().time().setTimeScale(1.f);
    // Every frame of two cycles: 1 for 5 s, then four swings of 0.25 s to 1.1 and back.
    float highest = 0.f;
    int swingFrames = 0;
    while (game.Engine().time().time() - shownAt < 12.5) {
        game.Tick();
        const double phase = std::fmod(game.Engine().time().time() - shownAt, 6.0);
        const float expected = phase < 5.0 ? 1.f : Swing(static_cast<float>(phase - 5.0));
        // A cycle may start a frame late.
        ASSERT_NEAR(scale(), expected, 0.03f) << "at " << game.Engine().time().time() - shownAt;
        highest = std::max(highest, scale());
        if (phase >= 5.0) ++swingFrames;
    }
    EXPECT_NEAR(highest, 1.1f, 0.015f);
    EXPECT_GE(swingFrames, 55);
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
    // Bus students as the bus leaves them: students of the model row, marked temporary.
    const GF::DRStaff* models = GF::SchoolTables::ById<GF::DRStaff>(8);
    ASSERT_NE(models, nullptr);
    for (int i = 0; i < 3; ++i) {
        Student* s = manager.Create(*models, {0.f, 0.f, 0.f});
        ASSERT_NE(s, nullptr);
        s->data.IsTemporary = true;
        manager.TemporaryStudents.emplace_back(s);
    }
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
