// The facility panel on the real first map: opening modes, level-ups against the balance, the
// preview texts, task guidance, the staff tab and what the main screen's task bar asks of it.
#include "../UiGame.h"

#include "data/DREquipment.h"
#include "data/DataManager.h"
#include "data/JsonRecord.h"
#include "data/TaskData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "engine/core/TypeRegistry.h"
#include "ui/management/EquipmentItem.h"
#include "ui/management/IStaffTabRow.h"
#include "ui/management/StaffItem.h"
#include "ui/management/UIEquipmentLevelUp.h"
#include "ui/main/UIToast.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using uitest::UiGame;

namespace {

// Drives the facility panel inside a running game and checks the state it leaves: texts, active
// objects, the selected cell and the balance. A fixture brings the game to the main screen in its
// constructor, and its tests begin by asserting that this worked. Open passes its parameters by
// position, building, equipment, staff tab flag and task, with an empty value holding a place that
// is not used. The selected cell and the followed task are statics of the panel class, so their
// storage is not tied to one panel. Tests set pieces, money and tasks directly and call the click
// handlers themselves.
constexpr const char* kDesk = "M1baomingchu";

// The record belongs to the first registration desk: EID is the piece name followed by its slot,
// counted from 0. Callers vary the stars alone, so differences between two cards come from the
// star count.
GF::StaffData Hire(int star)
{
    GF::StaffData hire;
    hire.Star = star;
    hire.Sex = 2;
    hire.ObjName = "qiantai1_2";
    hire.Name = "Lin";
    hire.Type = "M1qiantai";
    hire.BID = kDesk;
    hire.EID = "M1baomingtai0";
    return hire;
}

class FacilityPanelTest : public ::testing::Test {
protected:
    // The outcome is kept in a flag because a fatal gtest assertion cannot be used in a
    // constructor; the test body has to assert it before touching the map.
    explicit FacilityPanelTest(UiGame::Options options = {}) : game(options)
    {
        started = game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); });
    }

    static GF::Building* Desk() { return GF::Map::Instance->FindBuilding(kDesk); }
    // Slots count from 0 here, so slot 1 is the second piece of that name. Desk() is dereferenced
    // unchecked, which needs a loaded map.
    static GF::Equipment* Piece(const char* name, int slot) { return Desk()->GetEquipment(name, slot); }
    static UIEquipmentLevelUp* Shown() { return UiGame::Panel<UIEquipmentLevelUp>(EUITYPE::UIEquipmentLevelUp); }
    // The game runs 0.3 seconds before the panel is looked up, so callers see it after its first
    // frames. The result is null if no panel is up, hence the ASSERT_NE after the calls.
    UIEquipmentLevelUp* Open(std::vector<GF::MVC::NotificationValue> param)
    {
        UIManager::Instance->OpenUI(EUITYPE::UIEquipmentLevelUp, std::move(param));
        game.RunFor(0.3f);
        return Shown();
    }
    // Goes through two handles, the selected cell and the piece that cell shows; without a
    // selected cell the answer is null.
    static GF::Equipment* SelectedPiece()
    {
        EquipmentItem* cell = UIEquipmentLevelUp::curEquipment.get();
        return cell ? cell->equipment.get() : nullptr;
    }
    // The row template sits under the same parent as the rows, so it is taken off the count: three
    // children mean two rows. The template itself keeps the subtraction from wrapping below zero.
    static std::size_t RowCount(const UIEquipmentLevelUp& panel)
    {
        return panel.objStaffItem->transform().parent()->gameObject().childCount() - 1;
    }

    UiGame game;
    bool started = false;
};

// The equipment row of the shipped table with every level priced `cost`.
class PricedRow {
public:
    // Rewrites the price cell of the matching row and lets the game's own parser read the result,
    // so all other cells keep their shipped values. With cost "1!300" and a level count of 3 in
    // cell 4, cell 18 becomes "1!300#1!300#1!300".
    PricedRow(const std::string& name, const std::string& cost)
    {
        std::ifstream in(std::string(DS_CONTENT_DIR) + "/Assets/GameMain/DataTables/Equipment.txt");
        std::string line;
        while (std::getline(in, line)) {
            std::vector<std::string> cells;
            std::stringstream split(line);
            for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
            // The length check comes first, so the fixed cell indexes below stay in range and
            // short lines are passed over before any number is parsed.
            if (cells.size() < 20 || cells[2] != name) continue;
            std::string prices;
            for (int i = 0; i < std::stoi(cells[4]); ++i) prices += (i ? "#" : "") + cost;
            cells[18] = prices;
            std::string joined;
            for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? "\t" : "") + cells[i];
            found = row.ParseDataRow(joined, nullptr);
        }
    }
    // Tests point a piece's Data at this member, so the PricedRow must live until that pointer is
    // set back.
    GF::DREquipment row;
    // Stays false when the table cannot be opened, no row has the name, or the parser rejects the
    // rebuilt row.
    bool found = false;
};

// A staff slot as the tab sees it: it reports its post when its empty face is switched on.
class RecordingStaffRow : public engine::Behaviour, public IStaffTabRow {
public:
    // The values are stored before the listener is added, and the listener reads them through
    // this, so a click reports what the row holds at that moment. Switching the face off reports
    // nothing, and a row without a toggle is merely filled.
    void InitRow(const std::optional<GF::StaffData>& staff, const std::string& bid, const std::string& eid, Click click) override
    {
        m_staff = staff;
        m_bid = bid;
        m_eid = eid;
        m_click = std::move(click);
        if (engine::Toggle* face = RowSelectToggle())
            face->onValueChanged().addListener(*this, [this](bool on) {
                if (on && m_click) m_click(m_staff, m_bid, m_eid);
            });
    }
    const std::string& RowEID() const override { return m_eid; }
    // Looks the child up by name on each call and gives null if it is absent, a case InitRow
    // allows for.
    engine::Toggle* RowSelectToggle() const override
    {
        engine::GameObject* face = gameObject().find("tlgNo");
        return face ? face->getComponent<engine::Toggle>() : nullptr;
    }

private:
    std::optional<GF::StaffData> m_staff;
    std::string m_bid, m_eid;
    Click m_click;
};

}  // namespace

// Both helpers are static, so no game is started. The scroll target depends on the count as well
// as the index: index 7 gives 25 among 12 pieces but 50 among 16.
TEST(FacilityPanelRules, ScrollTargetsAndStepTexts)
{
    const struct {
        int index, count;
        float y;
    } scrolls[] = {{7, 12, 25.f}, {12, 12, 37.5f}, {7, 16, 50.f}, {12, 16, 100.f}, {5, 30, 0.f}, {9, 10, 0.f},
                   {18, 20, 180.f}, {18, 21, 235.f}, {23, 30, 325.f}, {26, 30, 0.f}};
    // Plain equality on floats works here because every expected value, such as 37.5, has an exact
    // binary form.
    for (const auto& c : scrolls) EXPECT_EQ(UIEquipmentLevelUp::ScrollTarget(c.index, c.count), c.y) << c.index << "/" << c.count;
    // Whole steps print as they are: no rounding, not even past float precision.
    const std::pair<int, const char*> steps[] = {{0, "+0"}, {4, "+4"}, {-3, "-3"}, {16777217, "+16777217"}};
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; a detour through float
    // would print +16777216.
    for (const auto& [step, text] : steps) EXPECT_EQ(UIEquipmentLevelUp::StepText(step), text);
}

TEST_F(FacilityPanelTest, OpeningModesSelectTheCellAndTheTab)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* name;
        int params;  // 1 building, 2 + equipment, 3 + staff tab, 0 = [building, none, 1]
        bool staffTab;
    };
    const Case cases[] = {{"building alone: the first cell", 1, false},
                          {"building and equipment", 2, false},
                          {"staff tab on a post", 3, true},
                          {"tutorial: staff tab, no post", 0, true}};
    // All cases share one game, so each has to close its panel before the next one opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GF::Equipment* second = Piece("M1baomingtai", 1);
        std::vector<GF::MVC::NotificationValue> param{GF::MVC::NotificationValue(Desk())};
        if (c.params >= 2) param.emplace_back(second);
        if (c.params == 3) param.emplace_back(1);
        // The empty second value keeps the staff tab flag in third place, where the panel looks
        // for it, while naming no piece.
        if (c.params == 0) param = {GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(), 1};
        UIEquipmentLevelUp* panel = Open(param);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->objStaffPanel->activeSelf(), c.staffTab);
        EXPECT_EQ(panel->objEquipmentPanel->activeSelf(), !c.staffTab);
        // Codes 2 and 3 name a piece and must select it. Codes 0 and 1 name none, so the first
        // piece of the building is expected even when the staff tab is showing.
        EXPECT_EQ(SelectedPiece(), c.params >= 2 ? second : Desk()->Equipments.front().get());
        EXPECT_EQ(panel->totalIndex, static_cast<int>(Desk()->Equipments.size()));
        if (c.staffTab) {
            EXPECT_EQ(RowCount(*panel), panel->staffs.size());
        }
        panel->OnCloseClick();
        // Closing takes time, so 0.4 seconds pass before the panel is expected to be gone.
        game.RunFor(0.4f);
        ASSERT_EQ(Shown(), nullptr);
    }
}

TEST_F(FacilityPanelTest, LevelUpPaysOnlyWhatTheBalanceCoversAndNeverPastTheTop)
{
    ASSERT_TRUE(started);
    struct Case {
        const char* name;
        const char* cost;
        float money, diamonds;
        bool atTop;
        int levels;  // gained
        float moneyAfter, diamondsAfter;
    };
    // The number before the exclamation mark picks the currency, 1 for money and 2 for diamonds,
    // and the number after it is the amount. A balance equal to the price is enough: 300 - 300
    // leaves 0, while 299 buys nothing and stays 299. Plenty of one currency does not stand in for
    // the other.
    const Case cases[] = {
        {"money enough", "1!300", 500, 0, false, 1, 200, 0},
        {"money equal", "1!300", 300, 0, false, 1, 0, 0},
        {"money short", "1!300", 299, 0, false, 0, 299, 0},
        {"diamonds enough", "2!50", 0, 60, false, 1, 0, 10},
        {"diamonds short", "2!50", 1000, 49, false, 0, 1000, 49},
        {"a price of no known kind", "3!50", 1000, 1000, false, 0, 1000, 1000},
        {"at the top level", "1!300", 1000, 1000, true, 0, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GF::Equipment* piece = Piece("M1baomingtai", 0);
        PricedRow priced("M1baomingtai", c.cost);
        ASSERT_TRUE(priced.found);
        // The shipped row is remembered because the piece belongs to the running map and is used
        // again by the next case.
        const GF::DREquipment* shipped = piece->Data;
        piece->Data = &priced.row;
        // Level and IsMaxLevel are written together, since setting the fields by hand bypasses
        // whatever would keep them in step.
        piece->Level = c.atTop ? piece->LevelCount() : 1;
        piece->IsMaxLevel = c.atTop;
        game.Manager().SetMoney(c.money);
        game.Manager().SetDiamond(c.diamonds);
        UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(piece)});
        ASSERT_NE(panel, nullptr);
        const int before = piece->Level;
        panel->OnLevelUpClick();
        game.Tick();
        EXPECT_EQ(piece->Level - before, c.levels);
        EXPECT_FLOAT_EQ(game.Manager().GetMoney(), c.moneyAfter);
        EXPECT_FLOAT_EQ(game.Manager().GetDiamond(), c.diamondsAfter);
        // Paying cases start at level 1, so one gained level must show as LV.2 in the title.
        if (c.levels == 1) {
            EXPECT_NE(panel->txtEquipmentName->text().find(" LV.2"), std::string::npos);
        }
        UIManager::Instance->CloseUI(EUITYPE::UIEquipmentLevelUp);
        game.Tick(2);
        // Has to happen before the iteration ends, because the priced row is destroyed there and
        // the piece would point at a dead object.
        piece->Data = shipped;
    }
}

// With nothing built yet the panel previews the level to come: the title reads LV.1 although Level
// is 0, and the property text is the first level's whole value in green, with no current value
// beside it.
TEST_F(FacilityPanelTest, APieceAtLevelZeroShowsTheBuildCaptionAndItsFirstLevelInGreen)
{
    ASSERT_TRUE(started);
    GF::Equipment* piece = Piece("M1baomingtai", 1);
    ASSERT_EQ(piece->Level, 0);
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(piece)});
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->txtEquipmentName->text().find(" LV.1"), std::string::npos);
    EXPECT_EQ(panel->txtLevelUp->text(), "Build");
    // The expected number is read from the piece rather than written out, so the check follows the
    // shipped table.
    const int first = piece->GetProperty(8, 0);
    EXPECT_EQ(panel->txtEquipmentProperty[8]->text(), "<color=#35ba16>" + std::to_string(first) + "</color>");
    EXPECT_NE(panel->txtBuildingProperty[5]->text().find("/min"), std::string::npos);
    EXPECT_EQ(panel->txtCost->text(), "300") << "the first level's price";
}

// The toast names the piece to build first by the slot the player counts, from 1.
TEST_F(FacilityPanelTest, ALockedPieceNamesItsDependencyBySlotCountedFromOne)
{
    ASSERT_TRUE(started);
    // The bench in slot index 1 depends on the registration desk in the same slot, which the next
    // assertion confirms is still unbuilt.
    GF::Equipment* bench = Piece("M1dengdaiyi", 1);
    ASSERT_EQ(Piece("M1baomingtai", 1)->Level, 0);
    // Ample money rules out the price as the reason for the refusal, leaving the dependency.
    game.Manager().SetMoney(100000);
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(bench)});
    ASSERT_NE(panel, nullptr);
    panel->OnLevelUpClick();
    game.Tick();
    EXPECT_EQ(bench->Level, 0);
    ASSERT_TRUE(UIToast::Instance);
    // The desk's slot index is 1, and the text must say 2.
    EXPECT_EQ(UIToast::Instance->txtToast->text(), "Build the Registration Desk in slot 2 first");
}

// The task asks for three desks at level 1. The first already stands, so building the second
// leaves one to go and the marker moves to the third; building that one completes the count and
// the marker stays.
TEST_F(FacilityPanelTest, TaskGuidanceMovesTheMarkerToTheNextPieceBelowTheTaskLevel)
{
    ASSERT_TRUE(started);
    game.Manager().SetMoney(100000.f);
    GF::TaskData task(1, 0);
    task.TaskType = 1;
    task.Target = "M1baomingtai";
    task.Level = 1;
    task.Number = 3;
    GF::Equipment* second = Piece("M1baomingtai", 1);
    GF::Equipment* third = Piece("M1baomingtai", 2);
    // The task goes in fourth place, so an empty value fills the staff tab position.
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(second),
                                      GF::MVC::NotificationValue(), task});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(UIEquipmentLevelUp::taskData.has_value());
    EXPECT_EQ(SelectedPiece(), second);
    panel->OnLevelUpClick();
    // Checked without a tick in between: the level and the moved selection must both be in place
    // when the click handler returns.
    EXPECT_EQ(second->Level, 1);
    EXPECT_EQ(SelectedPiece(), third);
    EXPECT_EQ(panel->defaultEquipment.get(), third);
    EXPECT_EQ(panel->staffs.size(), 2u) << "a post built here joins the staff tab";
    panel->OnLevelUpClick();
    EXPECT_EQ(third->Level, 1);
    EXPECT_EQ(SelectedPiece(), third) << "three at the level: the guidance rests";
}

// The followed task is a static, so closing a panel does not by itself remove it. An opening
// without a task has to clear it, or the next level-up would move the selection to the third desk.
TEST_F(FacilityPanelTest, AnOpeningWithoutATaskDoesNotFollowTheTaskOfAnEarlierPanel)
{
    ASSERT_TRUE(started);
    game.Manager().SetMoney(100000.f);
    GF::TaskData task(1, 0);
    task.TaskType = 1;
    task.Target = "M1baomingtai";
    task.Level = 1;
    task.Number = 3;
    GF::Equipment* second = Piece("M1baomingtai", 1);
    // This opening exists to leave a task behind; its panel is closed again before the real check.
    ASSERT_NE(Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(second), GF::MVC::NotificationValue(), task}),
              nullptr);
    UIManager::Instance->CloseUI(EUITYPE::UIEquipmentLevelUp);
    game.Tick(2);
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(second)});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(UIEquipmentLevelUp::taskData.has_value());
    panel->OnLevelUpClick();
    EXPECT_EQ(second->Level, 1);
    EXPECT_EQ(SelectedPiece(), second) << "no guidance moves the selection";
}

// The tip marks staff with fewer stars than the school: with the school at 3, a two-star member
// gets it, a three-star one does not. The star effect and the special background belong to five
// stars.
TEST_F(FacilityPanelTest, TheStaffCardShowsThePostAndTheLowerStarMarks)
{
    ASSERT_TRUE(started);
    game.Manager().SetStarCount(3);
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(), 1});
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* name;
        std::optional<GF::StaffData> staff;
        bool has, tips, fiveStar;
    };
    const Case cases[] = {{"empty post", std::nullopt, false, false, false},
                          {"two stars in a three-star school", Hire(2), true, true, false},
                          {"three stars", Hire(3), true, false, false},
                          {"five stars", Hire(5), true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is handed straight to the click handler, so the card can be checked without
        // hiring anyone at the post.
        panel->OnStaffItemClick(c.staff, kDesk, "M1baomingtai0");
        EXPECT_EQ(panel->objHas->activeSelf(), c.has);
        EXPECT_EQ(panel->objNo->activeSelf(), !c.has);
        if (c.has) {
            EXPECT_EQ(panel->objItemTips->activeSelf(), c.tips);
        }
        EXPECT_EQ(panel->objStarEft->activeSelf(), c.fiveStar);
        EXPECT_EQ(panel->imgPicBg->sprite().get(), (c.fiveStar ? panel->sp5Star : panel->spNo5Star).get());
        if (c.staff) {
            int on = 0;
            // Counts the lit star toggles; the total must equal the member's stars.
            for (const auto& star : panel->tlgStaffStar) on += star->isOn() ? 1 : 0;
            EXPECT_EQ(on, c.staff->Star);
            EXPECT_EQ(panel->txtSatffName->text(), "Lin");
        }
        EXPECT_EQ(panel->CurEID, "M1baomingtai0");
    }
}

TEST_F(FacilityPanelTest, TheStaffTabListsThePostsAndSelectsTheOneAskedFor)
{
    ASSERT_TRUE(started);
    // The type is registered before the component is added to the row template, and the tab is
    // shown anew afterwards so that its rows are made from the changed template.
    engine::TypeRegistry::instance().add<RecordingStaffRow>("RecordingStaffRow");
    game.Manager().SetMoney(100000.f);
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(), 1});
    ASSERT_NE(panel, nullptr);
    panel->objStaffItem->addComponent<RecordingStaffRow>();
    panel->OnStaffClick(true);
    game.RunFor(0.1f);
    ASSERT_EQ(panel->StaffRows().size(), 1u) << "the built desk is the one post";
    EXPECT_EQ(panel->StaffRows()[0]->RowEID(), "M1baomingtai0");
    EXPECT_EQ(panel->CurEID, "") << "the tutorial's opening selects no post";

    GF::Equipment* second = Piece("M1baomingtai", 1);
    // Selects the unbuilt second desk on the open panel, so the level-up that follows builds that
    // piece. It also hands over a task, which ChoseStaff must drop again.
    panel->ChoseItem(GF::TaskData(1, 0), *second);
    panel->OnLevelUpClick();  // built here: a new post
    panel->ChoseStaff(*second);
    EXPECT_FALSE(UIEquipmentLevelUp::taskData.has_value());
    EXPECT_EQ(SelectedPiece(), second);
    // The new post's row is selected with a delay, so CurEID is read after another 0.1 seconds.
    game.RunFor(0.1f);
    ASSERT_EQ(panel->StaffRows().size(), 2u);
    EXPECT_EQ(panel->CurEID, "M1baomingtai1") << "its row selected a moment later";
    EXPECT_EQ(panel->CurBID, Desk()->GUID);
    EXPECT_TRUE(panel->objNo->activeSelf()) << "nobody hired yet";
}

TEST_F(FacilityPanelTest, TheShippedRowIsTheStaffSlotOfItsPost)
{
    ASSERT_TRUE(started);
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk()), GF::MVC::NotificationValue(), 1});
    ASSERT_NE(panel, nullptr);
    panel->OnStaffClick(true);
    game.RunFor(0.1f);
    ASSERT_EQ(panel->StaffRows().size(), 1u);
    // The rows come back as the tab's interface; the cast gives null if the component behind it is
    // of another type.
    auto* slot = dynamic_cast<StaffItem*>(panel->StaffRows()[0]);
    ASSERT_NE(slot, nullptr) << "the template's row carries the staff slot";
    EXPECT_EQ(slot->EID, "M1baomingtai0");
    EXPECT_EQ(slot->BID, Desk()->GUID);
}

// Starts the game with a one-star member already stored for the first desk. The base constructor
// runs the game, so the record has to be in the options handed to it.
class HiredDeskTest : public FacilityPanelTest {
protected:
    HiredDeskTest() : FacilityPanelTest(Hired()) {}
    // Static because it is called before the base class is constructed, when no member of the
    // fixture may be used yet.
    static UiGame::Options Hired()
    {
        UiGame::Options options;
        // The key is the post's EID followed by CurStaff.
        options.storedText = {{"M1baomingtai0CurStaff", GF::JsonRecord::Write(Hire(1))}};
        return options;
    }
};

// The dot means a member below the school's stars. At 1 against 1 it is off; raising the school to
// 2 turns it on with no tick in between, so the open panel must react inside SetStarCount.
TEST_F(HiredDeskTest, TheRedDotFollowsTheSchoolsStarsWhileThePanelIsOpen)
{
    ASSERT_TRUE(started);
    ASSERT_NE(Piece("M1baomingtai", 0)->Staff.get(), nullptr);
    game.Manager().SetStarCount(1);
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk())});
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->staffs.size(), 1u);
    EXPECT_FALSE(panel->objStaffTips->activeSelf());
    panel->OnStaffItemClick(Hire(1), kDesk, "M1baomingtai0");
    EXPECT_FALSE(panel->objItemTips->activeSelf());
    game.Manager().SetStarCount(2);
    EXPECT_TRUE(panel->objStaffTips->activeSelf()) << "a star gained lights the dot at once";
    EXPECT_TRUE(panel->objItemTips->activeSelf());
}

TEST_F(FacilityPanelTest, TheTaskBarRetargetsTheOpenPanelOrReopensItOnTheRightBuilding)
{
    ASSERT_TRUE(started);
    auto& tasks = GF::DataManager::Instance().GetAllTask();
    ASSERT_FALSE(tasks.empty());
    // Completing all tasks and reopening the last leaves the task bar one candidate, whose fields
    // the test then controls.
    for (auto& t : tasks) t.IsComplete = true;
    // A reference into the game's own list, so the edits below reach the task bar without being
    // handed over.
    GF::TaskData& task = tasks.back();
    task.IsComplete = false;
    task.TaskType = 1;
    task.Target = "M1baomingtai";
    task.Level = 2;
    task.Number = 1;
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk())});
    ASSERT_NE(panel, nullptr);
    UiGame::Main()->OnGetTaskClick();
    EXPECT_EQ(SelectedPiece(), Piece("M1baomingtai", 0)) << "ChoseItem on the open panel";
    ASSERT_TRUE(UIEquipmentLevelUp::taskData.has_value());
    EXPECT_EQ(UIEquipmentLevelUp::taskData->Target, "M1baomingtai");

    // A task of type 2 concerns staff: Eid carries the building and Target the staff id of the
    // piece. The same click must now lead to the staff tab and drop the followed task.
    task.TaskType = 2;
    task.Eid = kDesk;
    task.Target = Piece("M1baomingtai", 0)->Data->StaffId();
    task.Number = 1;
    UiGame::Main()->OnGetTaskClick();
    EXPECT_TRUE(panel->objStaffPanel->activeSelf()) << "ChoseStaff on the open panel";
    EXPECT_FALSE(UIEquipmentLevelUp::taskData.has_value());

    // Open on another building: closed, and opened anew on the desk half a second later.
    UIManager::Instance->CloseUI(EUITYPE::UIEquipmentLevelUp);
    game.Tick(2);
    GF::Building* other = GF::Map::Instance->FindBuilding("M1kemu1");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(Open({GF::MVC::NotificationValue(other)}), nullptr);
    UiGame::Main()->OnGetTaskClick();
    game.RunFor(1.f);
    // The panel is fetched again because the earlier pointer belongs to one that has been closed.
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->ShownBuilding(), Desk());
    EXPECT_TRUE(Shown()->objStaffPanel->activeSelf());
}

TEST_F(FacilityPanelTest, CloseSlidesOutOnceAndTheMiniGameHidesThePanel)
{
    ASSERT_TRUE(started);
    UIEquipmentLevelUp* panel = Open({GF::MVC::NotificationValue(Desk())});
    ASSERT_NE(panel, nullptr);
    // The mini game hides the panel by scaling it to zero and back, without closing it, so the
    // same pointer remains usable.
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::MiniGame, GF::MVC::NotificationValue(true));
    EXPECT_EQ(panel->transform().localScale().x, 0.f);
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::MiniGame, GF::MVC::NotificationValue(false));
    EXPECT_EQ(panel->transform().localScale().x, 1.f);
    int gone = 0;
    // The second call arrives while the first is still sliding out. It must not start another
    // close, so one callback in total is counted.
    panel->Close([&gone] { ++gone; });
    panel->Close([&gone] { ++gone; });
    game.RunFor(0.4f);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(gone, 1);
}
