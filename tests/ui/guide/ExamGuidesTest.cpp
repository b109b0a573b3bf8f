// The exam guides on the real game: the first exam offer leads into the exam, the result is
// explained over its panel, and the ranking board is shown once after the first result.
#include "LaterGuideGame.h"

#include "stations/events/AdsBoxItem.h"
#include "ui/exam/UIGoExam1.h"
#include "ui/main/UIMain.h"
#include "ui/management/UIStudentInfo.h"
#include "ui/rank/UIRank.h"

namespace {

using guidetest::LaterGuideTest;

class ExamGuideTest : public LaterGuideTest {
protected:
    explicit ExamGuideTest(std::map<std::string, int> stored = {{"Map1ExamCD", 1}})
        : LaterGuideTest(guidetest::LaterOptions(std::move(stored)))
    {
    }
};

TEST_F(ExamGuideTest, TheFirstExamOfferLeadsThroughTheDispatchPanelIntoTheExam)
{
    ASSERT_TRUE(started);
    // Subject two's ground starts the countdown; its offer asks for guide 10 by itself.
    Build("M1kemu2");
    ASSERT_TRUE(game.RunUntil([] { return Guide() != nullptr; }, 10.f));
    EXPECT_EQ(Guide()->GuideType, 10);
    EXPECT_EQ(game.Prefs().getInt("ExamGuide", 0), 1);
    EXPECT_EQ(WrittenText(), Text("130003"));
    Next();
    UIMain* main = uitest::UiGame::Main();
    EXPECT_TRUE(HandOn(main->btnExam.get()));
    TapHand();
    UIGoExam1* dispatch = Shown<UIGoExam1>(EUITYPE::UIGoExam1);
    ASSERT_NE(dispatch, nullptr);
    EXPECT_EQ(WrittenText(), Text("130004"));
    Next();
    EXPECT_TRUE(HandOn(dispatch->btnConfirm.get()));
    EXPECT_FALSE(main->isExaming);
    TapHand();
    EXPECT_TRUE(GuideGone());
    EXPECT_TRUE(main->isExaming);  // the go button pressed for the player
}

// Opened over the result panel: it leaves the open panels alone and stores nothing, so the
// next result asks for it again.
TEST_F(ExamGuideTest, TheResultGuideLeavesTheOpenPanelAndStoresNothing)
{
    ASSERT_TRUE(started);
    UIManager::TryOpenUI(EUITYPE::UIStudentInfo, {0});
    game.RunFor(0.3f);
    ASSERT_NE(Request(11), nullptr);
    EXPECT_FALSE(Guide()->needCloseTopUI);
    EXPECT_EQ(WrittenText(), Text("130005"));
    Next();
    EXPECT_EQ(WrittenText(), Text("130006"));
    Next();
    EXPECT_TRUE(GuideGone());
    EXPECT_NE(Shown<UIStudentInfo>(EUITYPE::UIStudentInfo), nullptr);
    EXPECT_FALSE(game.Prefs().hasKey("ExamGuide"));
}

class RankGuideTest : public ExamGuideTest {
protected:
    RankGuideTest() : ExamGuideTest({{"ExamGuide", 1}}) {}
};

TEST_F(RankGuideTest, AfterTheFirstResultTheRankButtonPopsInAndTheMailBoxCountdownStarts)
{
    ASSERT_TRUE(started);
    AdsBoxItem* box = AdsBoxItem::Instance.get();
    ASSERT_NE(box, nullptr);
    game.Prefs().deleteKey(AdsBoxItem::CooldownKey(0));
    ASSERT_NE(Request(101), nullptr);
    EXPECT_EQ(game.Prefs().getInt("ExamGuide", 0), 2);
    UIMain* main = uitest::UiGame::Main();
    game.RunFor(0.4f);
    EXPECT_FLOAT_EQ(main->btnRank->transform().localScale().x, 1.f);
    EXPECT_TRUE(HandOn(main->btnRank.get()));
    EXPECT_EQ(Hand()->parent(), &Guide()->gameObject());  // back under the panel after a frame
    TapHand();
    EXPECT_NE(Shown<UIRank>(EUITYPE::UIRank), nullptr);
    EXPECT_EQ(WrittenText(), Text("130007"));
    Next();
    EXPECT_TRUE(GuideGone());
    EXPECT_NEAR(game.Prefs().getInt(AdsBoxItem::CooldownKey(0), 0), AdsBoxItem::kCooldownSeconds, 2);
}

}  // namespace
