/*
 * Checks how task lists are built from the tables, merged with saved progress, chosen by map and
 * saved again. Small tasks always follow the table and take only the completion flag from the
 * save, while a usable saved big task list replaces the table's list as a whole. Init writes the
 * resulting lists back to the preferences, so tests read both the manager's lists and the saved
 * text. Tables and saved text must be set before Init, since that is where they are read.
 */
#include "DataManagerFixture.h"
#include "data/JsonRecord.h"
#include "data/Serialization.h"

namespace {

using datatest::DataManagerFixture;

class TaskProgressTest : public DataManagerFixture {
protected:
    TaskProgressTest()
    {
        // The line starting with # is a comment in the table and must not become a task or shift
        // the indexes.
        SetTable("Map1Task", "#\tsmall tasks\n" + TaskRow(1, "M1t1") + TaskRow(2, "M1t2") + TaskRow(3, "M1t3") +
                                 TaskRow(4, "M1t4"));
        SetTable("Map2Task", TaskRow(1, "M2t1"));
        SetTable("Map3Task", TaskRow(1, "M3t1") + TaskRow(2, "M3t2"));
        SetTable("Map1BigTask", TaskRow(1, "M1b1", 1, "", 3));
        SetTable("Map2BigTask", TaskRow(1, "M2b1", 2, "", 5) + TaskRow(2, "M2b2", 7, "", 1000));
        SetTable("Map3BigTask", TaskRow(1, "M3b1", 5, "M3a"));
    }

    // Reads a list back from the preferences. A failed parse is reported with its key and gives an
    // empty list, so the calling test goes on without touching a missing value.
    template <class T>
    std::vector<T> Saved(const std::string& key)
    {
        auto saved = GF::JsonRecord::Parse<GF::Serialization<T>>(prefs().getString(key));
        EXPECT_TRUE(saved) << key;
        return saved ? saved->Data : std::vector<T>{};
    }

    static std::vector<int> Indexes(const auto& tasks)
    {
        std::vector<int> indexes;
        for (const auto& t : tasks) indexes.push_back(t.Index);
        return indexes;
    }
};

TEST_F(TaskProgressTest, ListsFollowTheTablesAndAreSavedAtInit)
{
    ASSERT_TRUE(Init());
    EXPECT_EQ(Indexes(manager.map1taskDatas), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(manager.map1taskDatas[2].Des1, "M1t3");
    EXPECT_EQ(Indexes(manager.map2bigtaskDatas), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.map2bigtaskDatas[1].Number, 1000);
    EXPECT_EQ(Saved<GF::TaskData>("Map3TaskData").size(), 2u);
    EXPECT_EQ(Saved<GF::BigTaskData>("Map2BigTaskData").size(), 2u);
}

TEST_F(TaskProgressTest, SmallTasksTakeOnlyTheCollectedFlagFromTheSave)
{
    GF::TaskData four;
    four.Index = 4;
    four.IsComplete = true;
    // The number and label differ from the table's on purpose: if more than the flag were taken
    // over, the checks below would see 99 or the old label.
    four.Number = 99;
    four.Des1 = "old label";
    // No table row has index 99, so this entry must vanish from the list and also from what Init
    // saves back.
    GF::TaskData stray;
    stray.Index = 99;
    stray.IsComplete = true;
    prefs().setString("Map1TaskData", GF::JsonRecord::Write(GF::Serialization<GF::TaskData>({four, stray})));
    ASSERT_TRUE(Init());
    EXPECT_EQ(Indexes(manager.map1taskDatas), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(manager.map1taskDatas[3].IsComplete);
    EXPECT_EQ(manager.map1taskDatas[3].Number, 1);
    EXPECT_EQ(manager.map1taskDatas[3].Des1, "M1t4");
    EXPECT_FALSE(manager.map1taskDatas[0].IsComplete);
    EXPECT_EQ(Indexes(Saved<GF::TaskData>("Map1TaskData")), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(TaskProgressTest, ASavedBigTaskListReplacesTheTable)
{
    // Index 3 is past the two rows of the table, yet the list is accepted, and its single entry
    // stands in for both rows.
    GF::BigTaskData reopened;
    reopened.Index = 3;
    reopened.TaskType = 7;
    reopened.Number = 30;
    prefs().setString("Map2BigTaskData", GF::JsonRecord::Write(GF::Serialization<GF::BigTaskData>({reopened})));
    ASSERT_TRUE(Init());
    ASSERT_EQ(manager.map2bigtaskDatas.size(), 1u);
    EXPECT_EQ(manager.map2bigtaskDatas[0].Index, 3);
    EXPECT_EQ(manager.map2bigtaskDatas[0].Number, 30);
    // Map 1 has no saved list, so its list still comes from the table; the maps do not affect each
    // other.
    EXPECT_EQ(Indexes(manager.map1bigtaskDatas), (std::vector<int>{1}));
}

TEST_F(TaskProgressTest, CorruptedSavesAreTreatedAsAbsent)
{
    prefs().setString("Map1TaskData", "{\"Data\": [{\"Index\": ");
    prefs().setString("Map3BigTaskData", "{\"Data\": [{\"IsComplete\": \"yes\"}]}");
    engine::LogCapture log;
    ASSERT_TRUE(Init());
    EXPECT_EQ(manager.map1taskDatas.size(), 4u);
    EXPECT_EQ(Indexes(manager.map3bigtaskDatas), (std::vector<int>{1}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "saved Map1TaskData is unreadable"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "saved Map3BigTaskData is unreadable"));
    // The saved key is readable again after Init, now with the four tasks from the table.
    EXPECT_EQ(Saved<GF::TaskData>("Map1TaskData").size(), 4u);
}

TEST_F(TaskProgressTest, ARowMissingFromTheIdsIsReported)
{
    // Two rows with ids 1 and 3: ids are expected to run from 1 without gaps, so row 2 is looked
    // for and reported, and the list ends up with task 1 only.
    SetTable("Map2Task", TaskRow(1, "M2t1") + TaskRow(3, "M2t3"));
    engine::LogCapture log;
    Init();
    EXPECT_EQ(Indexes(manager.map2taskDatas), (std::vector<int>{1}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "task table Map2Task has no row 2"));
}

TEST_F(TaskProgressTest, TheMapIndexChoosesTheLists)
{
    ASSERT_TRUE(Init());
    // Only 0 and 1 choose the first two maps; every other index tried here, even -1, gives the
    // third.
    const std::pair<int, const char*> cases[] = {{0, "M1t1"}, {1, "M2t1"}, {2, "M3t1"}, {5, "M3t1"}, {-1, "M3t1"}};
    for (const auto& [index, label] : cases) {
        host.sceneIndex = index;
        EXPECT_EQ(manager.GetAllTask().front().Des1, label) << index;
        // Comparing addresses shows that GetTaskData hands out the list's own entry and not a
        // copy, which callers rely on when they set IsComplete through it.
        EXPECT_EQ(&manager.GetTaskData(0), &manager.GetAllTask()[0]);
    }
    host.sceneIndex = 1;
    EXPECT_EQ(manager.GetAllBigTask().size(), 2u);
    EXPECT_EQ(manager.GetBigTaskData(1).TaskType, 7);
}

TEST_F(TaskProgressTest, PositionsOutsideTheListGiveAnEmptyRecord)
{
    ASSERT_TRUE(Init());
    engine::LogCapture log;
    // The first map has four small tasks, at positions 0 to 3, so 4 is one past the end. Index 0
    // marks the empty record, as the table rows start at 1.
    EXPECT_EQ(manager.GetTaskData(4).Index, 0);
    EXPECT_EQ(manager.GetBigTaskData(-1).Index, 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no small task at position 4"));
}

TEST_F(TaskProgressTest, CollectedTasksSurviveASaveAndAStart)
{
    ASSERT_TRUE(Init());
    // Small and big tasks have separate save calls, and both are needed for the two flags to be
    // found by the next manager.
    manager.GetTaskData(1).IsComplete = true;
    manager.GetBigTaskData(0).IsComplete = true;
    manager.SaveTaskData();
    manager.SaveBigTaskData();

    GF::DataManager restarted;
    restarted.SetHost(&host);
    restarted.Init(store);
    EXPECT_TRUE(restarted.map1taskDatas[1].IsComplete);
    EXPECT_FALSE(restarted.map1taskDatas[0].IsComplete);
    EXPECT_TRUE(restarted.map1bigtaskDatas[0].IsComplete);
}

}  // namespace
