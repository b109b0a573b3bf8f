// The subject-unlocked dialog: its pictures and texts by ground, and what the subject-two
// ground triggers (the mini-game button at once, its tutorial once the dialog is gone).
#include "../offers/OffersMoreGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "ui/management/UISubjectUnlock.h"

#include <string>

namespace {

// Values stored before the game starts. The tests below read IsInGuide and look for the guide
// panel, so another guide running at the same time would upset them.
uitest::UiGame::Options Markers()
{
    uitest::UiGame::Options options;
    options.stored = {{"StarGuide1", 1}, {"StarGuide2", 1}, {"StarGuide9", 1}};
    return options;
}

class UISubjectUnlockTest : public offerstest::OffersMoreTest {
protected:
    UISubjectUnlockTest() : OffersMoreTest(Markers()) {}

    // The building is looked up by name on the current map and passed as the dialog's argument;
    // the dialog derives its subject from it.
    UISubjectUnlock* OpenDialog(const char* building)
    {
        UISubjectUnlock* panel =
            Open<UISubjectUnlock>(EUITYPE::UISubjectUnlock, {GF::Map::Instance->FindBuilding(building)});
        game.RunFor(0.3f);
        return panel;
    }
    // The button's visibility is read from its scale: 0 is hidden, 1 is shown.
    static float MiniGameButtonScale() { return uitest::UiGame::Main()->btnMiniGame->transform().localScale().x; }
};

TEST_F(UISubjectUnlockTest, ShowsTheSubjectOfItsGround)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* ground;
        int subject;
        const char* title;
        const char* description;
    };
    // Subjects count from 0, so "M1kemu3" is 2. Subject two is left out because it alone has side
    // effects, and has its own test below.
    const Case cases[] = {
        {"M1kemu1", 0, "解锁科目一", "学员可学习科目一考试内容并参与科目一考试"},
        {"M1kemu3", 2, "解锁科目三", "学员可学习科目三考试内容并参与科目三考试"},
        {"M1kemu4", 3, "解锁科目四", "学员可学习科目四考试内容并参与科目四考试"},
        {"M1canting", -1, "", ""},  // not a subject: the template's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        EXPECT_EQ(UISubjectUnlock::SubjectOf(c.ground), c.subject);
        UISubjectUnlock* panel = OpenDialog(c.ground);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->subjectTxt->text(), c.title);
        EXPECT_EQ(panel->subjectDesTxt->text(), c.description);
        // A building that is no subject gives -1, which cannot index the pictures; the first
        // picture is expected instead.
        const auto picture = static_cast<std::size_t>(c.subject < 0 ? 0 : c.subject);
        EXPECT_EQ(panel->subjectImg->sprite().name(), panel->spSubject[picture].name());
        EXPECT_EQ(panel->subjectPreImg->sprite().name(), panel->spSubjectPre[picture].name());
        EXPECT_FLOAT_EQ(MiniGameButtonScale(), 0.f) << "only subject two brings the mini-game button";
        panel->Close();
        // All cases share one game, so each dialog must be gone before the next opens. The wait is
        // also longer than the one second or so in which the subject-two tutorial appears after
        // closing, so a wrongly started one would show here.
        game.RunFor(1.5f);
        EXPECT_EQ(Shown<UISubjectUnlock>(EUITYPE::UISubjectUnlock), nullptr);
        EXPECT_FALSE(game.Manager().IsInGuide) << "no tutorial";
    }
}

TEST_F(UISubjectUnlockTest, SubjectTwoBringsTheMiniGameButtonAndItsTutorialOnceClosed)
{
    ASSERT_TRUE(started);
    ASSERT_FLOAT_EQ(MiniGameButtonScale(), 0.f);
    UISubjectUnlock* panel = OpenDialog("M1kemu2");
    EXPECT_EQ(panel->subjectTxt->text(), "解锁科目二");
    EXPECT_EQ(panel->subjectImg->sprite().name(), panel->spSubject[1].name());
    // The button is already at full scale while the dialog is still open; only the tutorial waits.
    EXPECT_FLOAT_EQ(MiniGameButtonScale(), 1.f);
    game.RunFor(1.f);
    EXPECT_FALSE(game.Manager().IsInGuide) << "the tutorial waits for the dialog";
    panel->Close();
    // A second close while the first is still under way must neither disturb the closing nor keep
    // the tutorial from coming.
    panel->Close();
    game.RunFor(0.3f);
    EXPECT_EQ(Shown<UISubjectUnlock>(EUITYPE::UISubjectUnlock), nullptr);
    // With the 0.3 seconds already run, the guide has about one second from the close to appear.
    EXPECT_TRUE(game.RunUntil([] { return UIManager::Instance->GetUI(EUITYPE::UIGuide) != nullptr; }, 0.7f));
}

}  // namespace
