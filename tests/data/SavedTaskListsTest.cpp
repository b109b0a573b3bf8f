/*
 * Checks what Init does with saved task lists it cannot use. A test puts text under the preference
 * keys, starts a manager, then looks at the loaded lists, the log and the copies under numbered
 * keys. Text that does not parse and big task lists that do not fit the table are both moved to a
 * ".corrupt-N" key, and the table's rows take their place. Preferences and tables outlive a single
 * manager, so a second one on the same store acts as a later start of the game.
 */
#include "DataManagerFixture.h"
#include "data/JsonRecord.h"
#include "data/Serialization.h"

namespace {

using datatest::DataManagerFixture;

// Saved task lists the manager cannot use: the player's text is kept, never lost.
class SavedTaskListsTest : public DataManagerFixture {
protected:
    SavedTaskListsTest()
    {
        SetTable("Map1Task", TaskRow(1, "M1t1") + TaskRow(2, "M1t2"));
        // Big task indexes 1 to 3 are the range that the saved lists are later measured against.
        SetTable("Map1BigTask", TaskRow(1, "M1b1", 1, "", 3) + TaskRow(2, "M1b2", 2, "", 5) +
                                    TaskRow(3, "M1b3", 7, "", 100));
    }

    std::vector<int> BigIndexes() const
    {
        std::vector<int> indexes;
        for (const auto& t : manager.map1bigtaskDatas) indexes.push_back(t.Index);
        return indexes;
    }

    static std::string BigList(const std::vector<int>& indexes)
    {
        std::vector<GF::BigTaskData> tasks;
        for (int index : indexes) {
            GF::BigTaskData task;
            task.Index = index;
            task.TaskType = 2;
            task.Number = 4;
            tasks.push_back(task);
        }
        return GF::JsonRecord::Write(GF::Serialization<GF::BigTaskData>(tasks));
    }
};

TEST_F(SavedTaskListsTest, UnreadableListsAreKeptAsideBeforeTheDefaultsAreSaved)
{
    // This text breaks off in the middle of an entry, while the next is well-formed JSON with a
    // string where a bool belongs; both must count as unreadable.
    const std::string smallText = "{\"Data\": [{\"Index\": ";
    const std::string bigText = "{\"Data\": [{\"IsComplete\": \"yes\"}]}";
    prefs().setString("Map1TaskData", smallText);
    prefs().setString("Map1BigTaskData", bigText);
    engine::LogCapture log;
    ASSERT_TRUE(Init());

    EXPECT_EQ(prefs().getString("Map1TaskData.corrupt-1"), smallText);
    EXPECT_EQ(prefs().getString("Map1BigTaskData.corrupt-1"), bigText);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "kept under \"Map1TaskData.corrupt-1\""));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "kept under \"Map1BigTaskData.corrupt-1\""));
    // Only then the lists from the tables are saved over the keys.
    EXPECT_EQ(GF::JsonRecord::Parse<GF::Serialization<GF::TaskData>>(prefs().getString("Map1TaskData"))->Data.size(),
              2u);
    EXPECT_EQ(BigIndexes(), (std::vector<int>{1, 2, 3}));

    // A second bad save on a later start keeps the first one too.
    prefs().setString("Map1TaskData", "garbage");
    // The number 1 copy is still there, so the new bad text has to go to number 2 instead of
    // overwriting it.
    GF::DataManager restarted;
    restarted.Init(store);
    EXPECT_EQ(prefs().getString("Map1TaskData.corrupt-1"), smallText);
    EXPECT_EQ(prefs().getString("Map1TaskData.corrupt-2"), "garbage");
}

TEST_F(SavedTaskListsTest, BigTaskListsWithEntriesOutsideTheTableAreRefused)
{
    struct Case {
        const char* name;
        std::string saved;
        std::vector<int> expected;  // the table's {1, 2, 3} when refused
    };
    const std::vector<Case> cases = {
        {"as saved", BigList({1, 2, 3}), {1, 2, 3}},
        {"the last repeating past the table", BigList({1, 2, 9}), {1, 2, 9}},
        {"an empty entry", "{\"Data\": [{\"Index\": 1, \"TaskType\": 2}, {}]}", {1, 2, 3}},
        {"an entry of nothing but defaults", "{\"Data\": [{\"IsComplete\": false}, {\"Index\": 2}]}", {1, 2, 3}},
        {"an index past the table before the last", BigList({1, 7, 3}), {1, 2, 3}},
        {"an index below the table", BigList({1, 2, -4}), {1, 2, 3}},
        {"no entries", "{\"Data\": []}", {1, 2, 3}},
    };
    ASSERT_TRUE(Init());  // loads the tables
    for (const Case& c : cases) {
        // Earlier starts saved lists and left copies under the same keys; without clearing them
        // the hasKey check below could pass on a copy from the case before.
        prefs().deleteAll();
        prefs().setString("Map1BigTaskData", c.saved);
        engine::LogCapture log;
        GF::DataManager fresh;
        fresh.Init(store);
        std::vector<int> indexes;
        for (const auto& t : fresh.map1bigtaskDatas) indexes.push_back(t.Index);
        EXPECT_EQ(indexes, c.expected) << c.name;
        // The first case also expects 1, 2, 3, but because its own list was accepted. Comparing
        // the saved text tells it apart from the refused ones, which get the same indexes from the
        // table.
        const bool refused = c.expected == std::vector<int>{1, 2, 3} && c.saved != BigList({1, 2, 3});
        EXPECT_EQ(prefs().hasKey("Map1BigTaskData.corrupt-1"), refused) << c.name;
        if (refused) {
            EXPECT_EQ(prefs().getString("Map1BigTaskData.corrupt-1"), c.saved) << c.name;
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "saved Map1BigTaskData is refused")) << c.name;
        }
    }
}

}  // namespace
