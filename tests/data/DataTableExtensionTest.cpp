/*
 * Checks the parsers that turn table text into values, from splitting a line into cells up to the
 * nested formats for equipment and buffs, and then the loading of whole tables by name. The
 * parsers report bad text by throwing std::invalid_argument, so each group pairs accepted text
 * with a list that must throw. The loading tests use a store backed by a map and record its
 * success and failure events.
 */
#include "data/DRBuilding.h"
#include "data/DataTableExtension.h"
#include "engine/app/DataTableStore.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using GF::DataTableExtension;
using V3 = engine::Vector3;

TEST(DataTableExtensionTest, RowLinesSplitAtEveryTabAndLoseOuterQuotes)
{
    struct Case {
        std::string line;
        std::vector<std::string> cells;
    };
    // Tabs at either end and tabs in a row produce empty cells, so positions stay fixed. One outer
    // pair of quotes is removed, while inner quotes and blanks are kept.
    const Case cases[] = {
        {"\t1\tname", {"", "1", "name"}},
        {"a\t\tb", {"a", "", "b"}},
        {"\t1\t\"M1kemu2\"", {"", "1", "M1kemu2"}},
        {"\t1\t\"\"", {"", "1", ""}},
        {"\t1\t\"say \"hi\" now\"", {"", "1", "say \"hi\" now"}},
        {"\t1\t  spaced  \t", {"", "1", "  spaced  ", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The cells are string views and own no text, so they are copied into strings while the
        // line still exists.
        const std::vector<std::string_view> cells = DataTableExtension::SplitDataRow(c.line);
        EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.end()), c.cells);
    }
}

TEST(DataTableExtensionTest, NumbersFollowTheInvariantRules)
{
    // Blanks and tabs around a number are ignored, and a leading plus sign is allowed.
    const std::pair<std::string, int> ints[] = {{"12", 12}, {" 12 ", 12}, {"-1", -1}, {"+5", 5}, {"\t0", 0}};
    for (const auto& [text, value] : ints) {
        EXPECT_EQ(DataTableExtension::ParseInt(text), value) << text;
    }
    const std::pair<std::string, float> floats[] = {{"0.5", 0.5f}, {" 1.5 ", 1.5f}, {"-2", -2.f}, {".25", 0.25f}, {"1e2", 100.f}};
    for (const auto& [text, value] : floats) {
        EXPECT_FLOAT_EQ(DataTableExtension::ParseFloat(text), value) << text;
    }
    // The whole text has to be one integer: "12a" is not read as 12, nor "1.5" as 1. The last
    // entry is too large for an int and throws the same exception type as malformed text.
    for (const char* bad : {"", " ", "12a", "1.5", "1 2", "0x10", "++1", "+", "99999999999"}) {
        EXPECT_THROW(DataTableExtension::ParseInt(bad), std::invalid_argument) << bad;
    }
    // The decimal separator is a point whatever the locale, so "1,5" fails. "1e99" is well formed
    // but beyond the range of a float, and the words for infinity and not-a-number are refused
    // too.
    for (const char* bad : {"", "1,5", "1.5.2", "abc", "inf", "nan", "1e99", "2f"}) {
        EXPECT_THROW(DataTableExtension::ParseFloat(bad), std::invalid_argument) << bad;
    }
}

TEST(DataTableExtensionTest, ListCodecs)
{
    EXPECT_EQ(DataTableExtension::ParseList_int("1#2#3"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(DataTableExtension::ParseList_int("7"), (std::vector<int>{7}));
    EXPECT_EQ(DataTableExtension::ParseList_float("0.5#1.5"), (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(DataTableExtension::ParseList_string("a#b"), (std::vector<std::string>{"a", "b"}));
    // Empty text is a valid list of one empty string, whereas the number lists below reject it,
    // since an empty element is no number.
    EXPECT_EQ(DataTableExtension::ParseList_string(""), (std::vector<std::string>{""}));
    EXPECT_EQ(DataTableExtension::ParseList_string(" a # b"), (std::vector<std::string>{" a ", " b"}));
    EXPECT_EQ(DataTableExtension::ParseList_string("a##"), (std::vector<std::string>{"a", "", ""}));
    // Each of these has an empty or unreadable element. One bad element rejects the entire list
    // instead of being skipped.
    for (const char* bad : {"", "1##2", "1#2#", "#1", "1#x"}) {
        EXPECT_THROW(DataTableExtension::ParseList_int(bad), std::invalid_argument) << bad;
        EXPECT_THROW(DataTableExtension::ParseList_float(bad), std::invalid_argument) << bad;
    }
}

TEST(DataTableExtensionTest, VectorCodecs)
{
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2.5,-3"), V3(1, 2.5f, -3));
    // Components after the third are ignored, but fewer than three is an error.
    EXPECT_EQ(DataTableExtension::ParseVector3("1,2,3,99"), V3(1, 2, 3));
    // An empty cell is a list without vectors. The same empty text throws when a single vector is
    // expected.
    EXPECT_TRUE(DataTableExtension::ParseList_Vector3("").empty());
    EXPECT_EQ(DataTableExtension::ParseList_Vector3("0,0,1#2,0,3"), (std::vector<V3>{{0, 0, 1}, {2, 0, 3}}));
    for (const char* bad : {"", "1,2", "1,,3", "a,b,c"}) {
        EXPECT_THROW(DataTableExtension::ParseVector3(bad), std::invalid_argument) << bad;
    }
    // A trailing "#" promises another vector, and the empty text after it cannot be read as one.
    for (const char* bad : {"1,2,3#", "1,2,3#1,2"}) {
        EXPECT_THROW(DataTableExtension::ParseList_Vector3(bad), std::invalid_argument) << bad;
    }
}

TEST(DataTableExtensionTest, EquipmentPropertyDataHasOneSetPerLevel)
{
    // "#" separates the levels, "+" the properties within a level and ":" an id from its value.
    // The second level therefore has index 1 and holds 20 for id 5 and 2 for id 8.
    const GF::EquipmentPropertyData data = DataTableExtension::ParseEquipmentPropertyData("5:10+8:3#5:20+8:2");
    ASSERT_EQ(data.Propertys.size(), 2u);
    EXPECT_EQ(data.Propertys[0].LevelDatas, (std::vector<GF::PropertyLevelData>{{5, 10}, {8, 3}}));
    EXPECT_EQ(data.Propertys[1].LevelDatas, (std::vector<GF::PropertyLevelData>{{5, 20}, {8, 2}}));
    // Extra parts are refused here: "5:10:3" throws, although vectors tolerate a surplus
    // component.
    for (const char* bad : {"", "5:10#", "5:10++8:3", "5:", ":3", "5", "5:10:3", "5:x"}) {
        EXPECT_THROW(DataTableExtension::ParseEquipmentPropertyData(bad), std::invalid_argument) << bad;
    }
}

TEST(DataTableExtensionTest, DefaultBuildingDataListsEquipmentInCellOrder)
{
    // The two "che" entries stay separate and in order, as repeated names are not merged. A fourth
    // part, as in "zhuo+0+2+extra", is ignored.
    const GF::DefaultBuildingData data = DataTableExtension::ParseDefaultBuildingData("che+0+1#che+1+0#zhuo+0+2+extra");
    EXPECT_EQ(data.Equipments,
              (std::vector<GF::DefaultEquipmentData>{{"che", 0, 1}, {"che", 1, 0}, {"zhuo", 0, 2}}));
    for (const char* bad : {"", "che+0", "che+0+1#", "che+x+1"}) {
        EXPECT_THROW(DataTableExtension::ParseDefaultBuildingData(bad), std::invalid_argument) << bad;
    }
}

TEST(DataTableExtensionTest, StaffBuffIsIdsThenCount)
{
    // The ids come before "#" and are joined with "+". The number after it is the count, here 2
    // for a pool of three ids.
    const GF::StaffBuff pool = DataTableExtension::ParseStaffBuff("3+5+7#2");
    EXPECT_EQ(pool.BuffsId, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(pool.BuffCount, 2);
    // A third "#" part is dropped, but both the ids and the count must be present, as the list
    // below shows.
    EXPECT_EQ(DataTableExtension::ParseStaffBuff("4#1#ignored").BuffsId, (std::vector<int>{4}));
    for (const char* bad : {"", "3+5+7", "3++5#2", "#2", "3#"}) {
        EXPECT_THROW(DataTableExtension::ParseStaffBuff(bad), std::invalid_argument) << bad;
    }
}

// Loads through the game's entry point with in-memory assets.
class LoadDataTableTest : public ::testing::Test {
protected:
    // A name absent from the map returns nullopt, which tells the store that there is no such
    // asset. The listeners write each outcome into one list, so a test can check the results and
    // their order together.
    LoadDataTableTest()
        : store([this](std::string_view name) -> std::optional<std::string> {
              const auto it = files.find(std::string(name));
              return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
          })
    {
        store.AddLoadSuccessListener([this](std::string_view asset, void*) { events.push_back("ok " + std::string(asset)); });
        store.AddLoadFailureListener(
            [this](std::string_view asset, std::string_view, void*) { events.push_back("failed " + std::string(asset)); });
        // The first line starts with "#" and is skipped as a remark. The second is a complete
        // building row, with cells up to index 10.
        files["b.txt"] = "#\tbuildings\n\t1\tM1kemu2\tr\t1#2\t1\t0\t3\t500\t1#5\tche+0+1\n";
    }

    std::map<std::string, std::string> files;
    engine::DataTableStore store;
    std::vector<std::string> events;
};

TEST_F(LoadDataTableTest, TheNameChoosesRowTypeAndTableName)
{
    // The part before the underscore selects the row class, and the part after it becomes the
    // table's name. Loading the same asset under both names gives two separate tables, of which
    // the first has no name.
    GF::DataTableExtension::LoadDataTable(store, "Building", "b.txt", nullptr);
    GF::DataTableExtension::LoadDataTable(store, "Building_Map2", "b.txt", nullptr);
    ASSERT_NE(store.GetDataTable<GF::DRBuilding>(), nullptr);
    ASSERT_NE(store.GetDataTable<GF::DRBuilding>("Map2"), nullptr);
    EXPECT_EQ(store.GetDataTable<GF::DRBuilding>("Map2")->GetDataRow(1)->Name(), "M1kemu2");
    EXPECT_EQ(events, (std::vector<std::string>{"ok b.txt", "ok b.txt"}));
}

TEST_F(LoadDataTableTest, NamesThatNameNoTableStartNothing)
{
    // The names fail for different reasons: empty, one underscore too many, an unknown type and
    // the wrong case.
    for (const char* name : {"", "Building_Map2_Extra", "Nothing", "building"}) {
        GF::DataTableExtension::LoadDataTable(store, name, "b.txt", nullptr);
    }
    // Such a name is dropped before the store is asked to load, so not even a failure event
    // arrives. A caller waiting for one would wait in vain.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(store.GetAllDataTables().empty());
}

}  // namespace
