/*
 * Checks the big-task row of the task panel: which task it shows, how progress and targets are
 * worked out, what a claim pays and where the go button leads. The tests edit the live list of big
 * tasks and the game manager's counters, open the panel and call the row's handlers directly.
 * Init() makes the row read list and counters again, so it follows each such edit unless a claim
 * or a money notification does the job. Money and mini-game tasks also keep a preference per task
 * index, which has to be cleared before a first showing can be tested.
 */
#include "TaskPanelGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/Facade.h"
#include "simulation/GameManager.h"
#include "simulation/facility/Equipment.h"

#include <map>

using tasktest::TaskPanelTest;

namespace {

class BigTaskItemTest : public TaskPanelTest {
protected:
    // Every big task claimed but the one at index, made of that type and target.
    static GF::BigTaskData& OnlyOpen(std::size_t index, int type, int number)
    {
        auto& bigs = BigTasks();
        for (std::size_t i = 0; i < bigs.size(); ++i) bigs[i].IsComplete = i != index;
        bigs[index].TaskType = type;
        bigs[index].Number = number;
        // This refers into the live list, so later writes through it reach the row at its next
        // Init().
        return bigs[index];
    }
    // Setting the earnings field directly announces nothing, so this notification has to follow
    // for the row to update.
    static void MoneyChanged() { GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::ReCheckMoney); }
    // Every building down to level 0 (no income), and back.
    void StopIncome()
    {
        // Each stop needs a RestoreIncome() before the next one: a second stop in a row would save
        // the zeros as the levels to go back to.
        for (const engine::Ref<GF::Building>& b : Map().Buildings)
            if (b) {
                levels[b.get()] = b->Level;
                b->Level = 0;
            }
    }
    void RestoreIncome()
    {
        for (auto& [building, level] : levels) building->Level = level;
    }
    std::map<GF::Building*, int> levels;
};

}  // namespace

TEST_F(BigTaskItemTest, ShowsTheFirstOpenBigTaskAndAClaimPaysDiamondsAndMovesOn)
{
    ASSERT_TRUE(started);
    auto& bigs = BigTasks();
    ASSERT_GE(bigs.size(), 3u);
    for (auto& big : bigs) big.IsComplete = false;
    bigs[0].IsComplete = true;
    bigs[1].TaskType = 2;
    bigs[1].Number = 3;
    bigs[1].RewardValue = 30;
    bigs[2].TaskType = 2;
    bigs[2].Number = 1;
    bigs[2].RewardValue = 40;
    // Task 0 is claimed, so the row shows task 1 with 2 of 3 exams. A claim now must change
    // nothing.
    game.Manager().TestTimes = 2;
    UITask& panel = Open();
    BigTaskItem& big = Big(panel);
    EXPECT_EQ(big._taskData.Index, bigs[1].Index);
    EXPECT_FALSE(big.isLast);
    EXPECT_EQ(big.txtReward->text(), "+30");
    EXPECT_EQ(big.txtProgress->text(), "2/3");
    EXPECT_FALSE(Shown(big.btnGet));
    big.OnGetClick();
    EXPECT_FALSE(bigs[1].IsComplete) << "not claimable before the target";

    game.Manager().TestTimes = 3;
    big.Init();
    ASSERT_TRUE(Shown(big.btnGet));
    EXPECT_TRUE(Shown(big.btnDouble));
    const float diamonds = game.Manager().GetDiamond();
    const int updates = listener->updates;
    big.OnGetClick();
    game.Tick(2);
    EXPECT_FLOAT_EQ(game.Manager().GetDiamond(), diamonds + 30.f);
    EXPECT_TRUE(bigs[1].IsComplete);
    EXPECT_EQ(game.Manager().TestTimes, 0) << "an exam task counts from its claim";
    EXPECT_GT(listener->updates, updates);
    EXPECT_EQ(big._taskData.Index, bigs[2].Index) << "the next one at once, its counter as it stands";
    // The claim reset the shared exam counter, so the next task, which needs only one exam, starts
    // from 0 as well.
    EXPECT_EQ(big.txtProgress->text(), "0/1");

    game.Manager().TestTimes = 1;
    big.Init();
    big.OnDoubleClick();
    game.Tick(2);
    // The doubled claim pays twice the 40, on top of the 30 from the claim before.
    EXPECT_FLOAT_EQ(game.Manager().GetDiamond(), diamonds + 30.f + 80.f);
    EXPECT_TRUE(bigs[2].IsComplete);
}

TEST_F(BigTaskItemTest, WithAllClaimedTheLastRepeatsWithTarget30AndANewIndex)
{
    ASSERT_TRUE(started);
    auto& bigs = BigTasks();
    // With nothing open, showing the row reopens the last task with a target of 30 and the next
    // index. The stored keys of money and mini-game tasks are built from that index, so a repeat
    // does not meet the old ones.
    for (auto& big : bigs) big.IsComplete = true;
    GF::BigTaskData& last = bigs.back();
    last.TaskType = 2;
    const int index = last.Index;
    game.Manager().TestTimes = 35;
    UITask& panel = Open();
    BigTaskItem& big = Big(panel);
    EXPECT_TRUE(big.isLast);
    EXPECT_FALSE(last.IsComplete);
    EXPECT_EQ(last.Number, BigTaskItem::kRepeatTarget);
    EXPECT_EQ(last.Index, index + 1);
    EXPECT_EQ(big.txtProgress->text(), "35/30") << "progress above the target shown in full";
    // The last task is open again by now, so another showing finds it and leaves the index alone.
    // Only a claim closes it and lets the next showing raise the index.
    big.Init();
    EXPECT_EQ(last.Index, index + 1) << "a showing alone does not move on";

    big.OnGetClick();
    EXPECT_TRUE(big.isLast);
    EXPECT_EQ(last.Index, index + 2);
    EXPECT_FALSE(last.IsComplete);
}

TEST_F(BigTaskItemTest, AMoneyTaskFixesItsTargetFromTheIncomeAndWaitsWhileThereIsNone)
{
    ASSERT_TRUE(started);
    GF::BigTaskData& task = OnlyOpen(0, 7, 60);
    const std::string key = BigTaskItem::MoneyTargetKey(task.Index);
    // A target stored earlier would be taken as already fixed, so the key goes first.
    game.Prefs().deleteKey(key);
    StopIncome();
    game.Manager().EarnMonry = 0.f;
    UITask& panel = Open();
    BigTaskItem& big = Big(panel);
    // The target is the income times 60. With no income it would be 0, which earnings of 0 already
    // meet, so the row has to wait instead of fixing it.
    EXPECT_FALSE(big.Claimable()) << "no income: not claimable at once";
    EXPECT_FALSE(Shown(big.btnGet));
    EXPECT_FALSE(game.Prefs().hasKey(key));
    big.OnGetClick();
    EXPECT_FALSE(task.IsComplete);

    RestoreIncome();
    const int gain = Map().GetTotalGain(1);
    // Without any income the checks below would compare zeros and prove nothing.
    ASSERT_GT(gain, 0);
    // An amount earned before the fixing, there to be thrown away. With an income of 50, for
    // example, the target becomes 3000 and the count starts at 0.
    game.Manager().EarnMonry = 123.f;
    MoneyChanged();
    EXPECT_EQ(task.Number, gain * 60);
    EXPECT_EQ(game.Prefs().getInt(key, 0), gain * 60);
    EXPECT_FLOAT_EQ(game.Manager().EarnMonry, 0.f) << "earnings count from the fixing";

    // Fixed for good, and the row follows every income.
    StopIncome();
    big.Init();
    EXPECT_EQ(task.Number, gain * 60);
    // Earnings exactly equal to the target are enough for a claim.
    game.Manager().EarnMonry = static_cast<float>(gain * 60);
    MoneyChanged();
    EXPECT_TRUE(big.Claimable());
    RestoreIncome();
}

TEST_F(BigTaskItemTest, AMiniGameTaskCountsOnlyLevelsPlayedSinceItWasFirstShown)
{
    ASSERT_TRUE(started);
    GF::BigTaskData& task = OnlyOpen(0, 1, 30);
    // Without its key the task counts as never shown, so the first showing drops the 12 levels
    // played before and starts at 0.
    game.Prefs().deleteKey(BigTaskItem::MiniGameKey(task.Index));
    game.Manager().BigMiniGameTimes = 12;
    UITask& panel = Open();
    BigTaskItem& big = Big(panel);
    EXPECT_EQ(big.txtProgress->text(), "0/30");
    game.Manager().BigMiniGameTimes = 35;
    big.Init();
    EXPECT_EQ(big.txtProgress->text(), "35/30") << "the first showing only resets once";
    big.OnGetClick();
    EXPECT_EQ(game.Manager().BigMiniGameTimes, 0);
}

TEST_F(BigTaskItemTest, GoRefusesAnEquipmentOrStaffPlaceNotBuiltAndClosesOnce)
{
    ASSERT_TRUE(started);
    GF::Building* unbuilt = AnyBuilding(false);
    ASSERT_NE(unbuilt, nullptr);
    std::string kindInUnbuilt;
    for (const engine::Ref<GF::Equipment>& e : Map().Equipments)
        if (e && e->Data) {
            // The refusal goes by the first equipment of a kind, so the search wants a kind whose
            // first piece stands in an unbuilt building, not just any piece that does.
            const auto same = Map().GetEquipments(e->Data->Name());
            if (same.front()->m_Building && same.front()->m_Building->Level < 1) {
                kindInUnbuilt = e->Data->Name();
                break;
            }
        }
    ASSERT_FALSE(kindInUnbuilt.empty());

    struct Case {
        const char* what;
        int type;
        std::string target;
        std::string eid;
    };
    const Case refused[] = {
        {"equipment task: its first equipment's building", 4, kindInUnbuilt, ""},
        {"staff task: the building named by Eid", 3, "nobody", unbuilt->Data->Name()},
    };
    GF::BigTaskData& task = OnlyOpen(0, 4, 1);
    UITask& panel = Open();
    game.RunFor(0.3f);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        task.TaskType = c.type;
        task.Target = c.target;
        task.Level = 999;
        task.Number = 1000;
        task.Eid = c.eid;
        Big(panel).Init();
        // Cleared so that the toast of the case before cannot count for this one.
        UIToast::Instance->isShow = false;
        Big(panel).OnGoClick();
        EXPECT_TRUE(Toasted());
        // The same wait in which the build task below does close the panel, so a wrongly started
        // closing would show here.
        game.RunFor(0.4f);
        ASSERT_NE(Panel(), nullptr) << "the panel stays";
    }

    // A build task: two taps close the panel once and lead once.
    task.TaskType = 5;
    task.Target = unbuilt->Data->Name();
    Big(panel).Init();
    Big(panel).OnGoClick();
    Big(panel).OnGoClick();
    game.RunFor(0.4f);
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_EQ(listener->moves.size(), 1u);
    EXPECT_EQ(listener->moves[0], unbuilt->gameObject().name() + "@50");
}
