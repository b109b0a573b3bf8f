/*
 * Checks when small and big tasks count as reached, and how task records are built from table
 * rows, from each other and from a bare reward. The goal tests turn each line of a table into a
 * task with Make and ask IsCompleted against one fixed world. Most lines come in pairs around a
 * limit, one just reached and one just missed. The two task types number their kinds differently,
 * so each has a table of its own.
 */
#include "FakeTaskWorld.h"
#include "data/BigTaskData.h"
#include "data/DRMap2BigTask.h"
#include "data/DRMap2Task.h"
#include "data/TaskData.h"

#include <gtest/gtest.h>

namespace {

datatest::FakeTaskWorld World()
{
    datatest::FakeTaskWorld world;
    world.miniGameTimes = 3;
    world.bigMiniGameTimes = 2;
    world.testTimes = 4;
    world.totalStudents = 10;
    world.graduates = 5;
    world.stars = 2;
    world.earned = 1500.5f;
    world.buildingLevels = {{"M1kemu2", 1}, {"M1kemu3", 0}};
    world.progress = {{"M1kemu2", 0.5f}};
    // The levels of three pieces of equipment. A goal of level 3 counts those at 3 or above, here
    // 3 and 4, so it is met for a number of 2 and missed for 3.
    world.equipmentLevels = {{"che", {3, 1, 4}}};
    world.staffTypes = {"keerjiaolian", "cook", "keerjiaolian"};
    return world;
}

struct Goal {
    int type;
    const char* target;
    int level;
    int number;
    bool reached;
};

template <class Task>
Task Make(const Goal& goal)
{
    Task task;
    task.TaskType = goal.type;
    task.Target = goal.target;
    task.Level = goal.level;
    task.Number = goal.number;
    return task;
}

TEST(TaskDataTest, SmallTaskGoals)
{
    // Kinds outside the known ones, 6 and -2, are never reached, even with a number of 0 that any
    // count would satisfy.
    const Goal goals[] = {
        {-1, "", 0, 3, true},           {-1, "", 0, 4, false},
        {0, "M1kemu2", 0, 0, true},     {0, "M1kemu3", 0, 0, false},     {0, "nowhere", 0, 0, false},
        {1, "che", 3, 2, true},         {1, "che", 3, 3, false},         {1, "che", 4, 1, true},
        {1, "che", 5, 1, false},        {1, "car", 0, 1, false},
        {2, "keerjiaolian", 0, 2, true}, {2, "keerjiaolian", 0, 3, false}, {2, "cook", 0, 1, true},
        {3, "", 0, 10, true},           {3, "", 0, 11, false},
        {4, "", 0, 5, true},            {4, "", 0, 6, false},
        {5, "", 0, 2, true},            {5, "", 0, 3, false},
        {6, "", 0, 0, false},           {-2, "", 0, 0, false},
    };
    const datatest::FakeTaskWorld world = World();
    for (const Goal& g : goals) {
        EXPECT_EQ(Make<GF::TaskData>(g).IsCompleted(world), g.reached)
            << "kind " << g.type << " " << g.target << " level " << g.level << " number " << g.number;
    }
}

TEST(TaskDataTest, BigTaskGoals)
{
    // Kind 5 ignores the number: 99 is reached because the building has level 1. Kind 6 compares
    // percent, so a progress of 0.5 meets 50 and misses 51. Kind 7 compares the earned 1500.5 with
    // whole numbers, so 1500 is met and 1501 is not.
    const Goal goals[] = {
        {1, "", 0, 2, true},           {1, "", 0, 3, false},
        {2, "", 0, 4, true},           {2, "", 0, 5, false},
        {3, "keerjiaolian", 0, 2, true}, {3, "cook", 0, 2, false},
        {4, "che", 3, 2, true},        {4, "che", 5, 1, false},
        {5, "M1kemu2", 0, 99, true},   {5, "M1kemu3", 0, 0, false},
        {6, "M1kemu2", 0, 50, true},   {6, "M1kemu2", 0, 51, false},  {6, "nowhere", 0, 0, false},
        {7, "", 0, 1500, true},        {7, "", 0, 1501, false},
        {0, "", 0, 0, false},          {8, "", 0, 0, false},
    };
    const datatest::FakeTaskWorld world = World();
    for (const Goal& g : goals) {
        EXPECT_EQ(Make<GF::BigTaskData>(g).IsCompleted(world), g.reached)
            << "kind " << g.type << " " << g.target << " level " << g.level << " number " << g.number;
    }
}

TEST(TaskDataTest, RecordsMadeFromRowsAndOtherRecords)
{
    GF::DRMap2Task row;
    // The text starts with a tab because cell 0 is not read; cell 1 holds the 6 that becomes
    // Index.
    ASSERT_TRUE(row.ParseDataRow("\t6\tM2label\t220006\t1\tche\t2\t3\t1\t40\tM2kemu1", nullptr));
    const GF::TaskData small(row);
    EXPECT_EQ(small.Index, 6);
    EXPECT_EQ(small.Des1, "M2label");
    EXPECT_EQ(small.Des2, "220006");
    EXPECT_EQ(small.Target, "che");
    EXPECT_EQ(small.Level, 2);
    EXPECT_EQ(small.Number, 3);
    EXPECT_EQ(small.RewardType, 1);
    EXPECT_EQ(small.RewardValue, 40);
    EXPECT_EQ(small.Eid, "M2kemu1");
    EXPECT_FALSE(small.IsComplete);

    GF::DRMap2BigTask bigRow;
    ASSERT_TRUE(bigRow.ParseDataRow("\t2\tM2big\t220007\t6\tM2kemu1\t0\t50\t1\t30\t", nullptr));
    GF::BigTaskData big(bigRow);
    // The flag is set so that the check below shows it is not carried over: a small task made from
    // a big one starts as not complete.
    big.IsComplete = true;
    const GF::TaskData passed(big);
    EXPECT_EQ(passed.Index, 2);
    EXPECT_EQ(passed.TaskType, 6);
    EXPECT_EQ(passed.Number, 50);
    EXPECT_FALSE(passed.IsComplete);

    const GF::TaskData reward(0, 1000);
    EXPECT_EQ(reward.RewardType, 0);
    EXPECT_EQ(reward.RewardValue, 1000);
    EXPECT_EQ(reward.Index, 0);
    EXPECT_EQ(reward.TaskType, 0);
    EXPECT_TRUE(reward.Target.empty());
}

}  // namespace
