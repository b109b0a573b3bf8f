/*
 * Opens the result panel directly on a school set up through stored values, skipping the dispatch,
 * and follows it to the rewards. OpenWithoutPasses leaves the stored score as it is, so a test can
 * choose the class by that score, while FullCourse adds a known number of passes for a real
 * promotion. The tests wait on the panel's own state, mostly handleAble, because its figures,
 * lists and animation run one after another. The last test spreads the same reward over two
 * processes to show that it survives a kill.
 */
#include "../UiGame.h"

#include "../../support/ChildProcess.h"
#include "../../support/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/Staff.h"
#include "ui/exam/UIExamResult.h"
#include "ui/rank/RankingTable.h"
#include "ui/rank/UIExamResultCunJi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>

using uitest::UiGame;

namespace {

UiGame::Options Stored(std::map<std::string, int> stored) { return UiGame::ExamSchool(std::move(stored)); }

UIExamResult* Result() { return UiGame::Panel<UIExamResult>(EUITYPE::UIExamResult); }

// The main screen can be up while loading is still shown, so both are awaited.
bool Started(UiGame& game) { return game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); }); }

// The result panel opened on the school as stored; with nobody sitting, the exam adds no points
// and the school is placed by its stored score alone.
UIExamResult* OpenWithoutPasses(UiGame& game)
{
    game.Manager().SetCurStudentCount(0);
    UIManager::TryOpenUI(EUITYPE::UIExamResult);
    // Runs a frame between the request and the lookup of the panel.
    game.Tick();
    return Result();
}

// Gives -1 when no row is marked as the school's own.
int OwnIndex(const std::vector<ExamResultChildOne>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isSelf) return static_cast<int>(i);
    return -1;
}

// True when the list holds the rivals of one class and a single row more, the school's. The order
// of the rows is not compared.
bool AllOfClass(const std::vector<ExamResultChildOne>& rows, const RankingTable& table, int type)
{
    const auto rivals = table.Rows(type);
    std::size_t matched = 0;
    // Each row adds 1 if a rival has the same name and score and 0 if not, because the count is
    // compared with 0 before it is added. Five rivals thus need five matches in a list of six.
    for (const auto& row : rows)
        if (!row.isSelf)
            matched += std::count_if(rivals.begin(), rivals.end(),
                                     [&](const ExamResultChildOne& r) { return r.name == row.name && r.score == row.score; }) > 0;
    return matched == rivals.size() && rows.size() == rivals.size() + 1;
}

// Twenty sitting and a course coach who lets every one of them pass subject two.
void FullCourse(UiGame& game)
{
    game.Manager().SetCurStudentCount(20);
    if (GF::Building* ground = GF::Map::Instance->FindBuilding("M1kemu2")) ground->Unlock();
    GF::Staff& coach = game.Engine().scene().createObject("Coach").addComponent<GF::Staff>();
    coach.SD.Type = "keerjiaolian";
    GF::Buff buff;
    buff.Id = 2;
    // 100 percent, so all 20 pass, worth 20 * 12 = 240 points: a stored 550 becomes at least 790
    // and passes the 600 where class 5 begins.
    buff.Value = 100.f;
    coach.SD.Buffs.push_back(buff);
    GF::Map::Instance->Staffs.emplace_back(&coach);
}

}  // namespace

// The class follows the cumulative score upwards only; the old class's list shows first, the
// new one's slides in on a promotion.
TEST(ExamResultClassTest, PromotesByTheCumulativeScoreAndNeverDemotes)
{
    struct Case {
        int storedClass;
        int storedScore;
        int newType;  // the class of the score
        // Class 1 is the best, so a promotion means that newType is smaller than storedClass.
        bool promoted;
    };
    // Class 6 spans 100..600, 5 600..2500, 4 2500..7000, 3 7000..16000, 2 16000..32000, 1 32000..60000.
    const Case cases[] = {
        {6, 0, 6, false},      // the first exam, below every class
        {6, 1000, 5, true},
        {5, 3000, 4, true},
        {4, 100, 6, false},    // a score of a worse class keeps the class
        {3, 20000, 2, true},
        {2, 1000, 5, false},
        {1, 250000, 1, false},
        {6, 250000, 1, true},  // above every class: straight to the top
    };
    // One game serves all the cases, so each round has to store its own class and score and close
    // its panel before the next begins.
    UiGame game(Stored({}));
    ASSERT_TRUE(Started(game));
    const RankingTable table = RankingTable::FromContent();
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.storedClass) + ", score " + std::to_string(c.storedScore));
        // Written before the opening, because the panel grades and places the school as it opens.
        game.Prefs().setInt("SchoolLevel0", c.storedClass);
        game.Prefs().setInt("ExamScore0", c.storedScore);
        UIExamResult* result = OpenWithoutPasses(game);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->oldType, c.storedClass);
        EXPECT_EQ(result->newType, c.newType);
        EXPECT_EQ(result->isNext, c.promoted);
        // Stored on opening, long before anything is collected. For class 4 with a score of 100,
        // newType is 6 but the stored class stays 4.
        EXPECT_EQ(game.Prefs().getInt("SchoolLevel0", -1), c.promoted ? c.newType : c.storedClass);
        EXPECT_EQ(game.Prefs().getInt("ExamScore0", -1), c.storedScore);
        // The two reward objects exclude each other: one belongs to a promotion, the other to a
        // result without it.
        EXPECT_EQ(result->objPeople->activeSelf(), c.promoted);
        EXPECT_EQ(result->objKey->activeSelf(), !c.promoted);

        game.Tick(2);
        ASSERT_TRUE(result->cunJiNow);
        EXPECT_TRUE(AllOfClass(result->cunJiNow->arrData, table, c.storedClass)) << "the old class shows first";
        EXPECT_GE(OwnIndex(result->cunJiNow->arrData), 0);
        ASSERT_TRUE(game.RunUntil([] { return Result() && Result()->handleAble(); }, 15.f));
        if (c.promoted) {
            EXPECT_TRUE(AllOfClass(result->cunJiNext->arrData, table, c.newType)) << "the new class with the school in it";
            EXPECT_EQ(result->cunJiNext->arrData[static_cast<std::size_t>(OwnIndex(result->cunJiNext->arrData))].score,
                      c.storedScore);
            // The promotion page lies over the panel and has to be closed by its own button first.
            result->OnClosePromotionClick();
            game.RunFor(0.5f);
        }
        UIManager::Instance->CloseUI(EUITYPE::UIExamResult);
        game.Tick(2);
        // A panel left open would be found again in the next round and compared with the wrong
        // case.
        ASSERT_EQ(Result(), nullptr);
    }
}

// A promotion: the own row climbs the old list, both lists slide down by a list's height, the
// own row enters the new class, the class's animation plays once, then rests looping until the
// player closes it; then the rewards and the collect buttons come.
TEST(ExamResultPromotionTest, TheListsSlideTheAnimationPlaysAndItsCloseLeadsToTheRewards)
{
    UiGame game(Stored({{"SchoolLevel0", 6}, {"ExamScore0", 550}}));
    ASSERT_TRUE(Started(game));
    FullCourse(game);
    const engine::AudioMixer& mixer = game.Engine().mixer();
    // The mixer counts from the start of the game, so the sounds are checked as differences from
    // this value.
    const int popups = mixer.playCount("rankNumPopup");

    UIManager::TryOpenUI(EUITYPE::UIExamResult);
    game.Tick();
    UIExamResult* result = Result();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->isNext) << "20 passes of subject two lift 550 into class 5";
    EXPECT_EQ(result->newType, 5);
    ASSERT_TRUE(result->SG && result->cunJiNow && result->cunJiNext);
    // The height of a list is the distance of the slide: at the end the old list stands at -h and
    // the new one at 0.
    const float h = engine::RectTransform::of(result->cunJiNow->gameObject())->sizeDelta().y;
    ASSERT_GT(h, 0.f);

    ASSERT_TRUE(game.RunUntil([&] { return result->objPromotion->activeSelf(); }, 15.f));
    EXPECT_EQ(mixer.playCount("rankNumPopup"), popups + 4) << "one per subject";
    EXPECT_GT(mixer.playCount("rankScoreRoll"), 0);
    EXPECT_GT(mixer.playCount("rankListUp1"), 0) << "the own row climbed";
    EXPECT_GT(mixer.playCount("rankListUp2"), 0);
    EXPECT_NEAR(result->cunJiNow->gameObject().transform().localPosition().y, -h, 0.5f);
    EXPECT_NEAR(result->cunJiNext->gameObject().transform().localPosition().y, 0.f, 0.5f);
    const int own = OwnIndex(result->cunJiNext->arrData);
    ASSERT_GE(own, 0);
    // The row must carry the new total, not the 550 the school came with.
    EXPECT_EQ(result->cunJiNext->arrData[static_cast<std::size_t>(own)].score, result->Score);
    EXPECT_EQ(result->SG->currentAnimation(0), "xiang");
    EXPECT_EQ(result->txtTitle->text(), "Grade 5 School");
    // The text announces a student limit ten above the one the manager gives at this moment.
    EXPECT_EQ(result->addPeopleText->text(), std::to_string(game.Manager().MaxStudentCount() + 10));
    EXPECT_FALSE(result->handleAble()) << "the animation plays before anything can be closed";
    // A collect during the animation must be ignored, or the panel would close before the
    // promotion has been seen.
    result->OnClickLingQu();
    EXPECT_NE(Result(), nullptr);

    // The change of name marks the end of the part that plays once; from here on the page can be
    // closed.
    ASSERT_TRUE(game.RunUntil([&] { return result->SG->currentAnimation(0) == "xiang2"; }, 5.f));
    game.RunFor(0.3f);
    EXPECT_TRUE(result->handleAble());
    EXPECT_NEAR(result->btnPromotionClose->gameObject().transform().localScale().x, 1.f, 1e-3f);
    const int rewardSounds = mixer.playCount("rankRewardPopup");
    result->OnFreeClick();  // the promotion covers the panel: only its own close acts
    EXPECT_NE(Result(), nullptr);

    result->OnClosePromotionClick();
    result->OnClosePromotionClick();
    game.RunFor(0.3f);
    EXPECT_FALSE(result->objPromotion->activeSelf());
    EXPECT_EQ(mixer.playCount("rankRewardPopup"), rewardSounds + 1) << "closed once";
    game.RunFor(0.6f);
    EXPECT_NEAR(result->btnAdLingQu->gameObject().transform().localScale().x, 1.f, 1e-3f);
    for (const auto& icon : result->imgReward) EXPECT_NEAR(icon->transform().localScale().x, 1.f, 1e-3f);
    EXPECT_FALSE(result->btnLingQu->gameObject().activeSelf()) << "the plain collect waits for the ads delay";
    ASSERT_TRUE(game.RunUntil([&] { return result->btnLingQu->gameObject().activeSelf(); }, 4.f));
}

// Without a promotion the own row moves to its new place in the same list, then the rewards come;
// a score that keeps its rank interval shows the no-change marker.
TEST(ExamResultRewardsTest, TheOwnRowArrivesBeforeTheRewardsAndAnUnchangedRankIsMarked)
{
    UiGame game(Stored({{"SchoolLevel0", 6}, {"ExamScore0", 120}}));
    ASSERT_TRUE(Started(game));
    const engine::AudioMixer& mixer = game.Engine().mixer();
    // Taken before the opening, so that a reward sound played too early, ahead of the own row,
    // shows up in the check below.
    const int rewardSounds = mixer.playCount("rankRewardPopup");
    UIExamResult* result = OpenWithoutPasses(game);
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(result->isNext);
    game.Tick(2);
    EXPECT_EQ(result->txtNoChange->text(), "Rank unchanged");
    // The first reward icon doubles as the marker, so its sprite is compared by name with the
    // no-change one.
    const engine::Image* marker = result->imgReward.front()->getComponent<engine::Image>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->sprite().name(), result->spNoChange.name());
    EXPECT_EQ(result->zongPingText->text(), "120");
    EXPECT_EQ(mixer.playCount("rankRewardPopup"), rewardSounds);

    ASSERT_TRUE(game.RunUntil([] { return Result() && Result()->handleAble(); }, 15.f));
    EXPECT_EQ(mixer.playCount("rankRewardPopup"), rewardSounds + 1);
    game.RunFor(0.3f);
    EXPECT_NEAR(result->btnAdLingQu->gameObject().transform().localScale().x, 1.f, 1e-3f);
    EXPECT_FALSE(result->objPromotion->activeSelf());
    EXPECT_EQ(result->SG->currentAnimation(0), "") << "no promotion, no animation";
    const int own = OwnIndex(result->cunJiNow->arrData);
    ASSERT_EQ(own, 1) << "120 sits above the class's 100";
    // The list begins at the low scores while the rank counts from the other end, with 0 for the
    // last row: size - 1 - index gives size - 2 for index 1.
    EXPECT_EQ(result->cunJiNow->arrData[1].rank, static_cast<int>(result->cunJiNow->arrData.size()) - 2);
}

// Killed with the result open: score and class are kept, and the money is paid on the next
// start, once.
TEST(ExamResultKillTest, AKillDuringTheResultKeepsTheReward)
{
    // Filled from the line the first process writes. If that process fails to reach the results,
    // its line has a single word, folder stays empty and the assertion after it stops the test.
    std::string folder;
    int gain = -1;
    float before = -1.f;
    const std::string report = testsupport::InChild(
        [](int out) {
            // Twenty passes of subject two lift 550 into class 5.
            UiGame game(Stored({{"ExamScore0", 550}}));
            if (!Started(game)) return std::string("nomap\n");
            FullCourse(game);
            game.Tick(2);
            UIManager::TryOpenUI(EUITYPE::UIExamResult);
            // Gives the panel time to open and store its values; nothing is collected.
            game.RunFor(1.f);
            const UIExamResult* result = Result();
            if (!result) return std::string("noresult\n");
            std::ostringstream line;
            line << "at " << game.Prefs().file().parent_path().string() << " " << result->Gain << " "
                 << game.Manager().Money() << "\n";
            // Sent with a plain write, so no buffered output is lost in the kill. The newline
            // tells the reader that the line is complete.
            const std::string text = line.str();
            (void)::write(out, text.data(), text.size());
            // pause returns after a handled signal, hence the loop. Staying here keeps the game
            // from being destroyed, so an orderly shutdown cannot do the saving in place of the
            // panel.
            for (;;) ::pause();  // killed here, the reward never collected
        },
        [&](int in, pid_t child) {
            std::string line;
            // Read byte by byte up to the newline: the child never ends by itself, so waiting for
            // the end of the stream would hang.
            char c = 0;
            while (::read(in, &c, 1) == 1 && c != '\n') line += c;
            ::kill(child, SIGKILL);
            std::istringstream words(line);
            std::string kind;
            words >> kind >> folder >> gain >> before;
        });
    ASSERT_FALSE(folder.empty()) << report;
    ASSERT_GT(gain, 0) << "the exam paid something";
    {
        // Opened in a block of its own, so the file is released before the second process starts
        // on the same folder.
        auto prefs = engine::Prefs::open(std::filesystem::path(folder) / "prefs.db");
        EXPECT_EQ(prefs->getInt(UIExamResult::PendingKey(0), -1), gain);
        EXPECT_GE(prefs->getInt("ExamScore0", 0), 550 + 20 * 12) << "the score was stored when the panel opened";
        EXPECT_EQ(prefs->getInt("SchoolLevel0", 6), 5) << "and so was the promotion";
    }
    std::ostringstream after;
    const std::string again = testsupport::InChild([&](int) {
        auto game = testsupport::LaunchGame(DS_CONTENT_DIR, folder, 3);
        if (!testsupport::RunUntilMapIn(*game, 30)) return std::string("nomap");
        // The map can be in before the main screen, so up to 900 more frames are allowed for it to
        // appear.
        for (int frame = 0; frame < 900 && !UiGame::Main(); ++frame) game->Tick();
        const GameManager* gm = GameManager::Instance.get();
        const bool pending = game->Engine().platform().prefs().hasKey(UIExamResult::PendingKey(0));
        // Without a manager the money is reported as -1, which fails the lower bound below.
        return std::to_string(gm ? gm->Money() : -1.f) + " " + (pending ? "pending" : "paid");
    });
    // Removed before the checks, so a failing one does not leave the folder behind.
    std::filesystem::remove_all(folder);
    std::istringstream words(again);
    float money = -1.f;
    std::string state;
    // An answer of "nomap" does not parse as a number; state then stays empty and the first check
    // fails, printing the answer.
    words >> money >> state;
    EXPECT_EQ(state, "paid") << again;
    // At least one gain and less than two: the room between them is for what the map earns by
    // itself, while a second payment would reach the upper bound.
    EXPECT_GE(money, before + static_cast<float>(gain)) << again;
    EXPECT_LT(money, before + 2.f * static_cast<float>(gain)) << "paid once";
}
