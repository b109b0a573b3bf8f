// The school-info panel: its pass-rate figures, its tabs, and its staff rows and slots, which
// follow hires made in the staff market while it is open.
#include "StaffGame.h"

#include "data/DRBuilding.h"
#include "data/DRStaff.h"
#include "data/JsonRecord.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "simulation/facility/SchoolTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/client/MyClient.h"
#include "simulation/controllers/SubjectOne.h"
#include "simulation/controllers/SubjectTwo.h"
#include "ui/management/StaffItem.h"
#include "ui/management/StaffMgrItem.h"
#include "ui/management/StudentItem.h"
#include "ui/management/UIStudentInfo.h"

namespace {

using stafftest::StaffGame;

TEST(StudentItemText, FillTimesAHundredRoundedHalfUpAndHeldWithinTheBar)
{
    const std::pair<float, const char*> cases[] = {
        {0.5f, "Pass 50%"}, {0.125f, "Pass 13%"}, {0.004f, "Pass 0%"}, {0.995f, "Pass 100%"},
        {1.4f, "Pass 100%"}, {-0.2f, "Pass 0%"}, {0.f, "Pass 0%"},
    };
    for (const auto& [rate, text] : cases) EXPECT_EQ(StudentItem::ProgressText("Pass", rate), text) << rate;
}

// The two forms differ by the size tag around the count: only the redrawn title carries it. A
// comparison after a redraw therefore has to use UpdatedTitle, as the hire test below does.
TEST(StaffMgrItemTitle, FirstAndRedrawnForms)
{
    EXPECT_EQ(StaffMgrItem::FirstTitle("Desk", 1, 3), "Desk <color=#35ba16>(1/3)</color>");
    EXPECT_EQ(StaffMgrItem::UpdatedTitle("Office", 2, 5), "Office <color=#35ba16><size=22>(2/5)</size></color>");
}

class StudentInfoTest : public StaffGame {
protected:
    // The tab number goes in as the panel's opening argument: 0 is students, 1 is staff. The cast
    // gives null if the panel is of another class, so each caller asserts the result before using
    // it.
    UIStudentInfo* OpenInfo(int tab)
    {
        auto& panel = UIManager::Instance->OpenUI(EUITYPE::UIStudentInfo, {tab});
        game.RunFor(0.3f);
        return dynamic_cast<UIStudentInfo*>(&panel);
    }
    // Collects the staff rows from the list that holds ObjStaffMgrItem. The walk starts at child
    // 1, so the first child is never counted as a row, and children without a StaffMgrItem are
    // passed over.
    static std::vector<StaffMgrItem*> Rows(UIStudentInfo& info)
    {
        std::vector<StaffMgrItem*> rows;
        engine::GameObject* list = info.ObjStaffMgrItem->parent();
        for (std::size_t i = 1; i < list->childCount(); ++i)
            if (auto* row = list->child(i)->getComponent<StaffMgrItem>()) rows.push_back(row);
        return rows;
    }
    // Only active slots count: an inactive child stays in the hierarchy, and including it would
    // break the comparison with needCount. The pointers are borrowed from the row, not owned.
    static std::vector<StaffItem*> Slots(StaffMgrItem& row)
    {
        std::vector<StaffItem*> slots;
        for (std::size_t i = 0; i < row.objStaffPanel->childCount(); ++i)
            if (auto* slot = row.objStaffPanel->child(i)->getComponent<StaffItem>(); slot && slot->gameObject().activeSelf())
                slots.push_back(slot);
        return slots;
    }
};

TEST_F(StudentInfoTest, StudentsTabShowsTheMapsSubjectsWithTheirRatesNow)
{
    ASSERT_TRUE(started);
    UIStudentInfo* info = OpenInfo(0);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->objStudentPanel->activeSelf());
    EXPECT_FALSE(info->objStaffPanel->activeSelf());
    EXPECT_TRUE(info->tlgStudent->isOn());
    // The panel holds a row for all ten subjects whatever the map; rows whose MapOf is not 0 are
    // expected to be inactive, and the loop skips their figures.
    ASSERT_EQ(info->items.size(), 10u);
    const std::string label = MyClient::Instance->GetLocalization("150001");
    for (const auto& ref : info->items) {
        StudentItem* row = ref.get();
        ASSERT_NE(row, nullptr);
        const bool shown = StudentItem::MapOf(row->type) == 0;
        EXPECT_EQ(row->gameObject().activeSelf(), shown) << static_cast<int>(row->type);
        if (!shown) continue;
        const float rate = StudentItem::PassRate(row->type);
        EXPECT_EQ(row->txtProgress->text(), StudentItem::ProgressText(label, rate));
        // The bar is held to 0..1 just as the text is, so a rate above one fills it without
        // overflowing.
        EXPECT_FLOAT_EQ(row->imgProgress->fillAmount(), std::clamp(rate, 0.f, 1.f));
        GF::Building* b = StudentItem::FacilityOf(row->type);
        ASSERT_NE(b, nullptr);
        // A building at level 0 or below has to read 0%, whatever rate its properties might
        // otherwise give.
        if (b->Level <= 0) {
            EXPECT_EQ(row->txtProgress->text(), label + " 0%");
        }
    }
}

TEST_F(StudentInfoTest, CoachBuffsAddToTheRateUpToAFullBar)
{
    ASSERT_TRUE(started);
    GF::Building* hall = StudentItem::FacilityOf(StudentItem::Type::SubjectOne);
    ASSERT_NE(hall, nullptr);
    ASSERT_GT(hall->Level, 0);
    const float p = static_cast<float>(hall->GetProperty(1));
    // The rate without a coach is p / (p + 80): a property of 20 would give 20 / 100 = 0.2, and 80
    // would give 0.5. It approaches one but never reaches it, so only buffs can fill the bar.
    const float base = p / (p + 80.f);
    EXPECT_FLOAT_EQ(StudentItem::PassRate(StudentItem::Type::SubjectOne), base);
    // A theory coach with the subject's buff (id 1) at 60 %.
    GF::Equipment* post = nullptr;
    // Takes a post that is built and needs staff. The loop does not stop at the first match, so
    // the last one is used.
    for (const auto& e : hall->Equipments)
        if (e && e->Level > 0 && e->NeedsStaff()) post = e.get();
    ASSERT_NE(post, nullptr);
    GF::StaffData coach(hall->GUID, post->GUID, 1);
    GF::Buff buff;
    buff.Id = 1;
    buff.Value = 60.f;
    coach.Buffs = {buff};
    // The hire is written straight into the stored record under the post's GUID plus "CurStaff",
    // and only then announced with the same GUID. In the other order a listener could read the
    // record before the coach is in it.
    game.Prefs().setString(post->GUID + "CurStaff", GF::JsonRecord::Write(coach));
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::RecruitStaff, post->GUID);
    game.Tick(2);
    // The buff's 60 counts as 0.6 and is added, not multiplied: a base of 0.2 would give 0.8,
    // while 0.5 would give 1.1 and be held at 1.
    EXPECT_FLOAT_EQ(StudentItem::PassRate(StudentItem::Type::SubjectOne), std::min(base + 0.6f, 1.f));
}

// Guards the pairing of code and data: for each subject some staff row of its coach type must list
// its buff id in the pool of at least one star grade. Without that, no coach from the table could
// raise the subject's rate.
TEST_F(StudentInfoTest, EveryCoachTypeAndBuffIsOneTheStaffTableGivesAPost)
{
    ASSERT_TRUE(started);
    for (int t = 0; t < StudentItem::kTypes; ++t) {
        const auto type = static_cast<StudentItem::Type>(t);
        SCOPED_TRACE(StudentItem::CoachTypeOf(type));
        bool found = false;
        for (int id = 1; id < 64 && !found; ++id) {
            const GF::DRStaff* row = GF::SchoolTables::ById<GF::DRStaff>(id);
            // Ids need not be contiguous; a missing one gives null and is skipped.
            if (!row || row->Type() != StudentItem::CoachTypeOf(type)) continue;
            for (int star = 0; star < GF::DRStaff::StarGrades && !found; ++star) {
                const auto& pool = row->StarProperty(star).BuffsId;
                found = std::find(pool.begin(), pool.end(), StudentItem::BuffIdOf(type)) != pool.end();
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(StudentInfoTest, GoOpensTheBuildPanelForAnUnbuiltSubject)
{
    ASSERT_TRUE(started);
    GF::Building* ground = StudentItem::FacilityOf(StudentItem::Type::SubjectTwo);
    ASSERT_NE(ground, nullptr);
    // The case needs a ground that is not built yet, so a starting state with this subject open
    // would stop the test here.
    ASSERT_LE(ground->Level, 0);
    UIStudentInfo* info = OpenInfo(0);
    ASSERT_NE(info, nullptr);
    // The handler is called directly with the building, without a tap on the row's button. Half a
    // second later the info panel must be gone.
    info->OnGoClick(*ground);
    game.RunFor(0.5f);
    EXPECT_EQ(uitest::UiGame::Panel<UIStudentInfo>(EUITYPE::UIStudentInfo), nullptr);
}

TEST_F(StudentInfoTest, StaffTabRowsAndSlotsFollowAHireInTheMarket)
{
    ASSERT_TRUE(started);
    UIStudentInfo* info = OpenInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->objStaffPanel->activeSelf());
    EXPECT_TRUE(info->tlgStaff->isOn());
    game.Tick(2);
    EXPECT_EQ(info->txtStaffCount->text(), std::to_string(UIStudentInfo::StaffAtWork()));
    const auto rows = Rows(*info);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(rows[0]->objStaffPanel->activeSelf()) << "the first row opens unfolded";
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->objStaffPanel->activeSelf());

    // Rows are matched by their building, not by position, so the order of the list does not
    // matter.
    StaffMgrItem* office = nullptr;
    for (StaffMgrItem* row : rows)
        if (row->_building.get() == Office()) office = row;
    ASSERT_NE(office, nullptr);
    const auto slots = Slots(*office);
    // One active slot is expected for each post the row needs, filled or not.
    ASSERT_EQ(static_cast<int>(slots.size()), office->needCount);
    ASSERT_GE(slots.size(), 1u);
    StaffItem* slot = slots[0];
    EXPECT_FALSE(slot->isLevelUpUI);
    EXPECT_FALSE(slot->objHas->activeSelf()) << "an empty post";
    EXPECT_TRUE(slot->objAdd->activeSelf());

    // Selecting the slot opens the market of its post over the panel; a hire there redraws it.
    slot->OnClick(true);
    game.RunFor(0.3f);
    UISatffMarket* market = Market();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->EID, slot->EID);
    const std::string name = HireFirst(*market);
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(slot->objHas->activeSelf());
    EXPECT_EQ(slot->txtName->text(), name);
    // The tip depends on who was hired: it shows only while the member has fewer stars than the
    // school.
    EXPECT_EQ(slot->objTips->activeSelf(), slot->_staff->Star < game.Manager().GetStarCount());
    for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_FALSE(slots[i]->objHas->activeSelf()) << "other posts unchanged";
    // The title is now in its redrawn form, with counts read from the row itself.
    EXPECT_EQ(office->txtTitle->text(),
              StaffMgrItem::UpdatedTitle(GF::SchoolTables::Text(Office()->Data->Des()[0]), office->curCount, office->totalCount));
    game.Tick(2);
    EXPECT_EQ(info->txtStaffCount->text(), std::to_string(UIStudentInfo::StaffAtWork()));

    // A dismissal elsewhere (the market opened again) empties the slot.
    slot->OnClick(false);
    slot->OnClick(true);
    game.RunFor(0.3f);
    market = Market();
    ASSERT_NE(market, nullptr);
    market->OnFireClick();
    // Checked with no frame run in between, so the slot must empty within the dismissal call
    // itself.
    EXPECT_FALSE(slot->objHas->activeSelf());
    EXPECT_TRUE(slot->objNo->activeSelf());
}

TEST_F(StudentInfoTest, ASlotMarksAMemberWithFewerStarsThanTheSchool)
{
    ASSERT_TRUE(started);
    const auto posts = OfficePosts();
    ASSERT_FALSE(posts.empty());
    UIStudentInfo* info = OpenInfo(1);
    ASSERT_NE(info, nullptr);
    StaffMgrItem* office = nullptr;
    for (StaffMgrItem* row : Rows(*info))
        if (row->_building.get() == Office()) office = row;
    ASSERT_NE(office, nullptr);
    StaffItem* slot = Slots(*office)[0];
    const int school = game.Manager().GetStarCount();
    // Below, equal to and at the top grade. With a school of 2 stars the members have 1, 2 and 5:
    // the tip shows for the first only, the star effect for the last only, and 1, 2 and 5 stars
    // light up. A school of 0 would give -1, which is skipped.
    for (int star : {school - 1, school, 5}) {
        if (star < 0) continue;
        SCOPED_TRACE(star);
        GF::StaffData member(Office()->GUID, slot->EID, 7);
        member.Star = star;
        // Init is given a made-up member for the slot's own building and post, so the star count
        // can be chosen freely instead of depending on what the market offers.
        slot->Init(member, slot->BID, slot->EID);
        EXPECT_EQ(slot->objTips->activeSelf(), star < school);
        EXPECT_EQ(slot->objStarEft->activeSelf(), star == 5);
        int lit = 0;
        for (const auto& t : slot->tlgStar) lit += t->isOn() ? 1 : 0;
        EXPECT_EQ(lit, star);
    }
}

}  // namespace
