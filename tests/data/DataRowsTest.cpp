/*
 * Feeds single tab-separated lines to the row classes and checks which property each cell ends up
 * in. The first tests parse one valid line per table through a shared helper, and the six task
 * tables are run over the same line through their common base class. The later tests break one
 * cell at a time and expect an exception that names the cell and the property. The last one covers
 * text encoding, first through the checking function and then through a whole row.
 */
#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "data/DRExamResult.h"
#include "data/DRLocalization.h"
#include "data/DRMap1BigTask.h"
#include "data/DRMap1Task.h"
#include "data/DRMap2BigTask.h"
#include "data/DRMap2Task.h"
#include "data/DRMap3BigTask.h"
#include "data/DRMap3Task.h"
#include "data/DRMapUnlock.h"
#include "data/DRScene.h"
#include "data/DRStaff.h"
#include "data/DRStaffBuff.h"
#include "data/DataTableExtension.h"
#include "engine/app/DataRowError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// One row per table with a different value in every cell, so a property read from the wrong
// cell shows. Cell 0 is a remark the rows never read; a cell after the last one is ignored.
namespace {

using V3 = engine::Vector3;

// Builds a row and parses one line into it. A rejected line throws out of the helper and fails the
// calling test. EXPECT is used because the fatal ASSERT form cannot be used in a function that
// returns a value.
template <class Row>
std::unique_ptr<Row> Parsed(const std::string& line)
{
    auto row = std::make_unique<Row>();
    EXPECT_TRUE(row->ParseDataRow(line, nullptr));
    return row;
}

TEST(DataRowsTest, Scene)
{
    const auto holder = Parsed<GF::DRScene>("c0\t4\tremark\tAssets/Map2.prefab\textra");
    const auto& row = *holder;
    EXPECT_EQ(row.Id(), 4);
    EXPECT_EQ(row.AssetName(), "Assets/Map2.prefab");
}

TEST(DataRowsTest, Building)
{
    // The quotes around the name are there on purpose: they belong to the cell's text in the file
    // and are gone from the property.
    const auto holder = Parsed<GF::DRBuilding>(
        "c0\t11\t\"M1kemu2\"\tremark\t101#102#103#104\t1\t0\t7\t1500\t3#9\tche+0+1#zhuo+2+3\textra");
    const auto& row = *holder;
    EXPECT_EQ(row.Id(), 11);
    EXPECT_EQ(row.Name(), "M1kemu2");
    EXPECT_EQ(row.Des(), (std::vector<std::string>{"101", "102", "103", "104"}));
    EXPECT_EQ(row.NeedStaff(), 1);
    EXPECT_EQ(row.DefaultLevel(), 0);
    EXPECT_EQ(row.StarUnlock(), 7);
    EXPECT_EQ(row.Cost(), 1500);
    EXPECT_EQ(row.Property(), (std::vector<int>{3, 9}));
    // Each entry is split at "+" into a name and two numbers, and "#" starts the next entry, so
    // the cell gives two records in its own order.
    EXPECT_EQ(row.Equipment().Equipments, (std::vector<GF::DefaultEquipmentData>{{"che", 0, 1}, {"zhuo", 2, 3}}));
}

TEST(DataRowsTest, Equipment)
{
    // Cell 6 holds two positions but cell 7 a single rotation. The lists are parsed independently,
    // so their lengths need not match and code that pairs them has to allow for that.
    const auto holder = Parsed<GF::DREquipment>(
        "c0\t12\tjiaolianche\tremark\t2\t201#202\t0,0,1#0,0,2\t0,90,0\tsit#stand\t0,0,-1\t0,180,0\tidle#wave\t"
        "keerjiaolian\tzuoyi\tdengzi#\tgaizi\t1#2\t5#8\t1!100#2!5\t5:10+8:6#5:20+8:5\textra");
    const auto& row = *holder;
    EXPECT_EQ(row.Id(), 12);
    EXPECT_EQ(row.Name(), "jiaolianche");
    EXPECT_EQ(row.Level(), 2);
    EXPECT_EQ(row.Des(), (std::vector<std::string>{"201", "202"}));
    EXPECT_EQ(row.StudentPos(), (std::vector<V3>{{0, 0, 1}, {0, 0, 2}}));
    EXPECT_EQ(row.StudentRotate(), (std::vector<V3>{{0, 90, 0}}));
    EXPECT_EQ(row.StudentAnim(), (std::vector<std::string>{"sit", "stand"}));
    EXPECT_EQ(row.StaffPos(), V3(0, 0, -1));
    EXPECT_EQ(row.StaffRotate(), V3(0, 180, 0));
    EXPECT_EQ(row.DefaultAnim(), (std::vector<std::string>{"idle", "wave"}));
    EXPECT_EQ(row.StaffId(), "keerjiaolian");
    EXPECT_EQ(row.InteractOne(), "zuoyi");
    // The trailing "#" is kept as an empty last entry, so a list of names can be longer than the
    // names in it.
    EXPECT_EQ(row.InteractAll(), (std::vector<std::string>{"dengzi", ""}));
    EXPECT_EQ(row.Dependency(), "gaizi");
    EXPECT_EQ(row.PropertyId(), (std::vector<int>{1, 2}));
    EXPECT_EQ(row.CountID(), (std::vector<int>{5, 8}));
    // Costs stay as raw text here. The "!" inside an entry is not split by the row.
    EXPECT_EQ(row.Cost(), (std::vector<std::string>{"1!100", "2!5"}));
    ASSERT_EQ(row.LevelProperty().Propertys.size(), 2u);
    // Index 1 is the part after "#", so 5:20+8:5 becomes the pairs 5 and 20, 8 and 5.
    EXPECT_EQ(row.LevelProperty().Propertys[1].LevelDatas, (std::vector<GF::PropertyLevelData>{{5, 20}, {8, 5}}));
}

TEST(DataRowsTest, EquipmentWithoutStudentPlaces)
{
    // Cells 6, 7 and 8 are empty, while the staff position and rotation still sit in cells 9 and
    // 10. An empty cell keeps its place and does not shift the ones behind it.
    const auto holder = Parsed<GF::DREquipment>(
        "\t1\tdeng\tr\t1\t1#2\t\t\t\t1,2,3\t4,5,6\t\t0\t\t\t\t1\t5\t1!1\t5:1");
    const auto& row = *holder;
    // An empty cell means different things by type: a vector list has no elements, but a string
    // list has one empty string. Testing the animations with empty() would therefore not detect a
    // missing value.
    EXPECT_TRUE(row.StudentPos().empty());
    EXPECT_TRUE(row.StudentRotate().empty());
    EXPECT_EQ(row.StudentAnim(), (std::vector<std::string>{""}));
    EXPECT_EQ(row.StaffId(), "0");
}

TEST(DataRowsTest, Staff)
{
    // The six buff cells run from 5 to 10 and differ in both ids and count, so two swapped stars
    // would show.
    const auto holder = Parsed<GF::DRStaff>(
        "c0\t2\tkeerjiaolian\tjl_1_a#jl_0_b\tremark\t1+2#1\t3+4#2\t5#1\t6+7+8#3\t9#1\t10+11#2\textra");
    const auto& row = *holder;
    EXPECT_EQ(row.Id(), 2);
    EXPECT_EQ(row.Type(), "keerjiaolian");
    EXPECT_EQ(row.Name(), (std::vector<std::string>{"jl_1_a", "jl_0_b"}));
    EXPECT_EQ(row.Star0Property(), (GF::StaffBuff{{1, 2}, 1}));
    EXPECT_EQ(row.Star1Property(), (GF::StaffBuff{{3, 4}, 2}));
    EXPECT_EQ(row.Star2Property(), (GF::StaffBuff{{5}, 1}));
    EXPECT_EQ(row.Star3Property(), (GF::StaffBuff{{6, 7, 8}, 3}));
    EXPECT_EQ(row.Star4Property(), (GF::StaffBuff{{9}, 1}));
    EXPECT_EQ(row.Star5Property(), (GF::StaffBuff{{10, 11}, 2}));
    // Comparing addresses shows that access by star number returns the stored property itself and
    // not a copy.
    EXPECT_EQ(&row.StarProperty(3), &row.Star3Property());
}

TEST(DataRowsTest, StaffBuff)
{
    // Each pair of values continues the count from the cell before, from 0#1 up to 10.5#11.5. The
    // last pair has fractions, so reading the values as integers would be noticed.
    const auto holder = Parsed<GF::DRStaffBuff>(
        "c0\t18\tfuwu\tremark\t400016\t0#1\t2#3\t4#5\t6#7\t8#9\t10.5#11.5\textra");
    const auto& row = *holder;
    EXPECT_EQ(row.Id(), 18);
    EXPECT_EQ(row.Name(), "fuwu");
    EXPECT_EQ(row.Des(), "400016");
    EXPECT_EQ(row.Star0Value(), (std::vector<float>{0, 1}));
    EXPECT_EQ(row.Star1Value(), (std::vector<float>{2, 3}));
    EXPECT_EQ(row.Star2Value(), (std::vector<float>{4, 5}));
    EXPECT_EQ(row.Star3Value(), (std::vector<float>{6, 7}));
    EXPECT_EQ(row.Star4Value(), (std::vector<float>{8, 9}));
    EXPECT_EQ(row.Star5Value(), (std::vector<float>{10.5f, 11.5f}));
}

TEST(DataRowsTest, MapUnlock)
{
    // The remark in cell 3 is skipped, so the descriptions come from cell 4. The remark's position
    // differs between tables, and a new row class cannot copy it blindly.
    const auto holder = Parsed<GF::DRMapUnlock>("c0\t3\tmap3\tremark\t301#302\t5\tmapicon3\tb1#b2#b3\textra");
    const auto& row = *holder;
    EXPECT_EQ(row.Id(), 3);
    EXPECT_EQ(row.Name(), "map3");
    EXPECT_EQ(row.Des(), (std::vector<std::string>{"301", "302"}));
    EXPECT_EQ(row.StarUnlock(), 5);
    EXPECT_EQ(row.MapIcon(), "mapicon3");
    EXPECT_EQ(row.BuildingIcon(), (std::vector<std::string>{"b1", "b2", "b3"}));
}

TEST(DataRowsTest, ExamResult)
{
    // This table has no remark column between its properties: the cells from 1 to 5 are all read.
    const auto holder = Parsed<GF::DRExamResult>("c0\t9\thead7\t310001\t850\t2\textra");
    const auto& row = *holder;
    EXPECT_EQ(row.Id(), 9);
    EXPECT_EQ(row.Photo(), "head7");
    EXPECT_EQ(row.Name(), "310001");
    EXPECT_EQ(row.Score(), 850);
    EXPECT_EQ(row.Type(), 2);
}

TEST(DataRowsTest, Localization)
{
    // The backslash and the n stay two separate characters in the property. Turning them into a
    // line break is left to whoever shows the text.
    const auto holder = Parsed<GF::DRLocalization>("c0\t93025\tremark\t简体\\n第二行\t繁體\tEnglish text\textra");
    const auto& row = *holder;
    EXPECT_EQ(row.Id(), 93025);
    EXPECT_EQ(row.ChineseSimplified(), "简体\\n第二行");
    EXPECT_EQ(row.ChineseTraditional(), "繁體");
    EXPECT_EQ(row.English(), "English text");
}

TEST(DataRowsTest, EverySixTaskTablesShareTheColumns)
{
    // The task type is -1, so the column has to accept negative numbers.
    const std::string line = "c0\t4\tM1build_kemu3\t220004\t-1\tM1kemu3\t3\t2\t1\t50\tM1kemu1\textra";
    // Each maker returns its own row class through a pointer to the base. Parsing through that
    // pointer checks that all six derived classes read the shared columns.
    const std::vector<std::function<std::unique_ptr<GF::DRTaskRow>()>> makers = {
        [] { return std::make_unique<GF::DRMap1Task>(); },    [] { return std::make_unique<GF::DRMap2Task>(); },
        [] { return std::make_unique<GF::DRMap3Task>(); },    [] { return std::make_unique<GF::DRMap1BigTask>(); },
        [] { return std::make_unique<GF::DRMap2BigTask>(); }, [] { return std::make_unique<GF::DRMap3BigTask>(); }};
    for (const auto& make : makers) {
        const std::unique_ptr<GF::DRTaskRow> row = make();
        ASSERT_TRUE(row->ParseDataRow(line, nullptr));
        EXPECT_EQ(row->Id(), 4);
        EXPECT_EQ(row->Des1(), "M1build_kemu3");
        EXPECT_EQ(row->Des2(), "220004");
        EXPECT_EQ(row->TaskType(), -1);
        EXPECT_EQ(row->Target(), "M1kemu3");
        EXPECT_EQ(row->Level(), 3);
        EXPECT_EQ(row->Number(), 2);
        EXPECT_EQ(row->RewardType(), 1);
        EXPECT_EQ(row->RewardValue(), 50);
        EXPECT_EQ(row->Eid(), "M1kemu1");
    }
}

TEST(DataRowsTest, AMalformedCellNamesItsPositionAndProperty)
{
    // Holds a call that must throw, along with the cell index and property name expected in the
    // error.
    struct Case {
        std::function<void()> parse;
        int cell;
        const char* property;
    };
    // The cases cover text in a number cell, an empty integer list, cells missing at the end of
    // the line and a wrong separator. In the first, counting from the empty cell 0 puts "much" in
    // cell 8, which is Cost. In the third, the line ends after cell 9, and the error names the
    // absent cell 10.
    const Case cases[] = {
        {[] { GF::DRBuilding().ParseDataRow("\t1\tn\tr\t1#2\t1\t0\t7\tmuch\t3\tche+0+1", nullptr); }, 8, "Cost"},
        {[] { GF::DRBuilding().ParseDataRow("\t1\tn\tr\t1#2\t1\t0\t7\t5\t\tche+0+1", nullptr); }, 9, "Property"},
        {[] { GF::DRBuilding().ParseDataRow("\t1\tn\tr\t1#2\t1\t0\t7\t5\t3", nullptr); }, 10, "Equipment"},
        {[] { GF::DREquipment().ParseDataRow("\t1\tn\tr\t1\t1#2\t\t\t\t\t0,0,0\t\t0\t\t\t\t1\t5\t1!1\t5:1", nullptr); },
         9, "StaffPos"},
        {[] { GF::DRStaff().ParseDataRow("\t1\tt\tm_1_a\tr\t1#1\t1#1\t1#1\t1#1\t1#1\t1", nullptr); }, 10, "Star5Property"},
        {[] { GF::DRStaffBuff().ParseDataRow("\t1\tn\tr\td\t1#2\t1#2\t1;2\t1#2\t1#2\t1#2", nullptr); }, 7, "Star2Value"},
        {[] { GF::DRMap1Task().ParseDataRow("\tx\tlabel", nullptr); }, 1, "Id"},
        {[] { GF::DRExamResult().ParseDataRow("\t1\tp\tn\t90", nullptr); }, 5, "Type"},
    };
    // Parsing stops at the first bad cell. The task line shows this: it also lacks most of its
    // cells, yet the error is about cell 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        try {
            c.parse();
            // Reached when the line was accepted. Without it, a parser that throws nothing would
            // pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const engine::DataRowError& e) {
            EXPECT_EQ(e.CellIndex(), c.cell);
            // The message has to begin with the property name, so code that rewords it must keep
            // the name in front.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.property)) << e.what();
        }
    }
}

}  // namespace

TEST(DataRowsTest, TextThatIsNotUtf8IsRefusedAtItsCellAndCharacter)
{
    struct Case {
        const char* text;
        std::optional<std::size_t> badAt;  // 1-based character
    };
    // Positions count characters, not bytes. In the last case the first character takes three
    // bytes, so the bad byte is the fourth byte but character 2. A sequence cut short is reported
    // where it starts, which gives 2 for the case beginning with "a".
    const Case cases[] = {
        {"plain", std::nullopt},
        {"简体 and 繁體 😀", std::nullopt},
        {"ab\xff", 3},              // a byte no character starts with
        {"a\xe7\xae", 2},           // cut short at the end
        {"\xe7\x41\x41", 1},        // a lead byte without its continuation
        {"x\xc0\xaf", 2},           // overlong "/"
        {"\xed\xa0\x80", 1},        // a surrogate
        {"\xf4\x90\x80\x80", 1},    // past U+10FFFF
        {"简\x80", 2},              // a lone continuation byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // An empty result means that the whole text is valid.
        EXPECT_EQ(GF::DataTableExtension::InvalidUtf8At(c.text), c.badAt);
    }
    try {
        // The bad byte follows "Eng", which makes it character 4 of cell 5. The hex escape ends at
        // the "l" because that is not a hex digit; a letter from a to f there would be taken into
        // the escape.
        GF::DRLocalization().ParseDataRow("\t7\tr\t简体\t繁體\tEng\xfflish", nullptr);
        ADD_FAILURE() << "parsed";
    } catch (const engine::DataRowError& e) {
        EXPECT_EQ(e.CellIndex(), 5);
        EXPECT_NE(std::string(e.what()).find("not UTF-8 text at character 4"), std::string::npos) << e.what();
    }
}
