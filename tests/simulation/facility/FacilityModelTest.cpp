/*
 * Exercises the school model from loading to upgrades, income and hiring. Most tests store levels
 * or a hire in the preferences, call school() to build the map from them, then act on a building
 * or piece of equipment and read back its state. The recorder keeps the names of notifications in
 * the order they were sent, which makes that order part of what is checked. Money, diamonds and
 * preferences are shared with the code under test, so they have to be set before the step that
 * reads them.
 */
#include "../FacilityFixture.h"

#include "data/DREquipment.h"
#include "data/JsonRecord.h"
#include "engine/media/Renderer.h"
#include "engine/platform/LogCapture.h"
#include "simulation/facility/Staff.h"
#include "simulation/facility/StaffData.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

using FacilityModel = FacilityTest;

TEST_F(FacilityModel, MapEntryLoadsLevelsLooksModelsAndTheRegistry)
{
    // Stored levels must be in place before school() runs, because loading picks them up and falls
    // back to the table for anything not stored.
    prefs().setInt("M1kemu2", 1);
    prefs().setInt("Car0", 3);
    GF::Map& map = school();

    EXPECT_EQ(GF::Map::Instance.get(), &map);
    EXPECT_EQ(office().Level, 1);  // table default
    EXPECT_EQ(course().Level, 1);  // stored
    EXPECT_EQ(garage().Level, 0);
    // A built building hides child 0 and shows child 1, while the unbuilt garage still shows its
    // child 0.
    EXPECT_FALSE(course().gameObject().child(0)->activeSelf());
    EXPECT_TRUE(course().gameObject().child(1)->activeSelf());
    EXPECT_TRUE(garage().gameObject().child(0)->activeSelf());
    EXPECT_EQ(map.Equipments.size(), 7u);

    GF::Equipment& car0 = equipmentOf(course(), 0);
    EXPECT_EQ(car0.GUID, "Car0");
    EXPECT_EQ(car0.Level, 3);
    EXPECT_TRUE(car0.IsMaxLevel);
    // Equipment at its last level keeps just that model, since the lower ones can never be needed
    // again.
    ASSERT_EQ(car0.gameObject().childCount(), 1u);  // levels 1 and 2 are gone
    EXPECT_EQ(car0.ObjCur->name(), "lv3");
    EXPECT_TRUE(car0.ObjCur->activeSelf());

    GF::Equipment& car1 = equipmentOf(course(), 1);
    EXPECT_EQ(car1.Level, 2);
    EXPECT_FALSE(car1.IsMaxLevel);
    EXPECT_EQ(car1.ObjCur->name(), "lv2");

    GF::Equipment& road = equipmentOf(course(), 2);  // level 0: the level-1 preview, hidden
    EXPECT_EQ(road.ObjCur->name(), "lv1");
    EXPECT_FALSE(road.ObjCur->activeSelf());
    // The road depends on car 1, which is also the only car its link raises.
    EXPECT_EQ(road.DependencyEquipment.get(), &car1);
}

// Link values are added to the equipment's own value: car 0 gets 10 + 5 = 15 and car 1 gets 9 + 2
// + 5 = 16. The links work in one direction, so the road keeps its own 2.
TEST_F(FacilityModel, LinksAddEveryPartnersValuesToTheEquipmentTheyName)
{
    // The road is at level 0 unless a level is stored, so it is built here for its link to count.
    prefs().setInt("Road1", 1);
    school();
    GF::Equipment& car0 = equipmentOf(course(), 0);  // level 1: time 10
    GF::Equipment& car1 = equipmentOf(course(), 1);  // level 2: time 9
    // The road names car 1 only; the lamp (two entries of id 8: 1 and 4) names every car.
    EXPECT_EQ(car0.GetCurPropertyWithLink(8), 10 + 5);
    EXPECT_EQ(car1.GetCurPropertyWithLink(8), 9 + 2 + 5);
    EXPECT_EQ(equipmentOf(course(), 2).GetCurPropertyWithLink(8), 2);
    EXPECT_EQ(car0.GetProperty(2, 2), 9);
    EXPECT_EQ(car0.GetProperty(6, 0), 0);
}

// One building has a single desk where the table lists two, and the other has no table row. Both
// problems are logged and loading goes on, leaving the desk uninitialised and the unknown building
// out of the lookup.
TEST_F(FacilityModel, AMismatchedEquipmentListLeavesTheBuildingUninitialised)
{
    engine::LogCapture log;
    GF::Building* office = nullptr;
    GF::Map* map = nullptr;
    {
        // Both buildings are added to the map's list while the batch is open, and the log is read
        // only after it has closed.
        engine::Scene::Batch batch(scene());
        engine::GameObject& root = scene().createObject("Map1");
        office = building(root, "M1baomingchu", {"Desk"}).getComponent<GF::Building>();
        GF::Building* stranger = building(root, "Nowhere", {}).getComponent<GF::Building>();
        map = &root.addComponent<GF::Map>();
        map->Buildings = {office, stranger};
    }
    EXPECT_TRUE(log.contains("M1baomingchuEquipment数据有误,与设备数量不一致****表数量:2*****场景数量:1"));
    EXPECT_TRUE(log.contains("找不到Nowhere的数据"));
    EXPECT_FALSE(office->Equipments.at(0)->IsInitialised());
    EXPECT_EQ(map->GetBuilding("Nowhere"), nullptr);
}

// GetCost prices the step to the next level and GetCostBack the level already reached. At level 2
// the next step is 3!7 and the refund 2!50. At either end, where there is no such level, the
// result is a default Cost.
TEST_F(FacilityModel, PricesOfTheNextAndTheCurrentLevel)
{
    school();
    GF::Equipment& desk1 = equipmentOf(office(), 1);  // level 0 of three
    EXPECT_EQ(desk1.GetCost(), GF::Cost(1, 300));
    EXPECT_EQ(desk1.GetCostBack(), GF::Cost());  // nothing was paid yet
    desk1.Level = 2;
    EXPECT_EQ(desk1.GetCost(), GF::Cost(3, 7));
    EXPECT_EQ(desk1.GetCostBack(), GF::Cost(2, 50));
    desk1.Level = 3;
    EXPECT_EQ(desk1.GetCost(), GF::Cost());  // past the last level
}

TEST_F(FacilityModel, LevelUpFromNothingBuildsPaysAndAnnouncesInOrder)
{
    school();
    GF::Equipment& desk1 = equipmentOf(office(), 1);
    std::vector<std::string> order;
    desk1.LevelUpBrforeCallback.push_back([&] { order.push_back("before"); });
    desk1.LevelUpCallback.push_back([&] { order.push_back("after:" + std::to_string(desk1.Level)); });
    // Drops whatever was heard while the school loaded, so that only the upgrade's own messages
    // are compared.
    recorder->heard.clear();
    const float money = manager->GetMoney();

    desk1.LevelUp();

    // The second callback already reads level 1, so the level changes between the two lists of
    // callbacks.
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after:1"}));
    // MSG_BuildEquipment belongs to the step up from level 0; a later upgrade sends only the other
    // two.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"MSG_AddExp:1", "MSG_BuildEquipment", "MSG_UpdateTaskMsg"}));
    EXPECT_FLOAT_EQ(manager->GetMoney(), money - 300.f);
    EXPECT_EQ(prefs().getInt("Desk1"), 1);
    EXPECT_TRUE(desk1.objNoStaff);  // a staffed post shows it needs staff
    EXPECT_EQ(desk1.ObjCur->name(), "lv1");
    EXPECT_TRUE(desk1.ObjCur->activeSelf());
    EXPECT_GT(office().Gain, 0.f);
}

// The step from 1 to 2 costs 50 of the 80 diamonds. The next price is of type 3 and takes nothing,
// so 30 remain.
TEST_F(FacilityModel, LevelUpFromTheMiddleReplacesTheModelAndPaysDiamonds)
{
    prefs().setInt("Desk1", 1);
    manager->SetDiamond(80.f);
    school();
    GF::Equipment& desk1 = equipmentOf(office(), 1);
    desk1.LevelUp();
    // Cleared between the two upgrades, so the list below holds the messages of the second alone.
    recorder->heard.clear();
    desk1.LevelUp();  // level 2 -> 3 costs the "3!7" price: free
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"MSG_AddExp:1", "MSG_UpdateTaskMsg"}));
    EXPECT_FLOAT_EQ(manager->GetDiamond(), 30.f);
    EXPECT_EQ(desk1.ObjCur->name(), "lv3");
    EXPECT_EQ(desk1.gameObject().findChild("lv2"), nullptr);
    EXPECT_TRUE(desk1.IsMaxLevel);
}

// Unlocking the course sends MSG_EnableExam ahead of the experience, so listeners to the later
// messages find the exam already enabled. The garage is no exam ground and sends only the last
// two.
TEST_F(FacilityModel, UnlockOfAnExamGroundArmsTheExamBeforeTheExperience)
{
    school();
    recorder->heard.clear();
    course().Unlock();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"MSG_EnableExam", "MSG_AddExp:20", "MSG_UpdateTaskMsg"}));
    EXPECT_EQ(prefs().getInt("GodManGuide"), 1);
    EXPECT_EQ(prefs().getInt("M1kemu2"), 1);
    EXPECT_FLOAT_EQ(manager->GetMoney(), 1000.f - 500.f);

    recorder->heard.clear();
    garage().Unlock();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"MSG_AddExp:20", "MSG_UpdateTaskMsg"}));
}

TEST_F(FacilityModel, HotAndColdBuildingsCompareWithTheTruncatedBound)
{
    GF::Map& map = school();
    // The course has to be built to take part in the comparison.
    course().Level = 1;
    struct Case {
        float first, second;
        GF::Building* hot;
    };
    for (const Case& c : {Case{10.7f, 10.5f, &course()}, Case{10.5f, 10.5f, &course()}, Case{10.f, 10.f, &office()}}) {
        office().Gain = c.first;
        course().Gain = c.second;
        EXPECT_EQ(map.GetHotBuild(), c.hot) << c.first << " " << c.second;
    }
    office().Gain = 3.f;
    course().Gain = 3.5f;
    EXPECT_EQ(map.GetColdBuild(), &office());
    // The count is one less than the number of built buildings: two give 1, and none gives -1.
    EXPECT_EQ(map.GetUnlockBuildCount(), 1);
    office().Level = course().Level = 0;
    EXPECT_EQ(map.GetColdBuild(), nullptr);
    EXPECT_EQ(map.GetUnlockBuildCount(), -1);
}

TEST_F(FacilityModel, SchoolIncomeAddsTruncatedGainsOfBuiltBuildings)
{
    GF::Map& map = school();
    // Desk 0 at level 1: 10 per 20 s, capacity 40, no stars: 10 x 3 x 4 = 120.
    EXPECT_EQ(map.GetTotalGain(1), 120);
    EXPECT_FLOAT_EQ(office().GetProgress(), 1.f / 6.f);
    EXPECT_EQ(office().GetProperty(5), 10);
    engine::LogCapture log;
    // An id the building lacks yields 0 and a log entry, so callers get a usable number and no
    // failure.
    EXPECT_EQ(office().GetProperty(6), 0);
    EXPECT_TRUE(log.contains("M1baomingchu不包含Id为6的属性"));
}

// Builds a hire for the post with this GUID; a test writes it to the preferences as JSON.
GF::StaffData Hire(const std::string& guid, std::vector<GF::Buff> buffs = {})
{
    GF::StaffData hire;
    hire.ObjName = "qiantai2_2";
    hire.Name = "Ann";
    hire.EID = guid;
    hire.Buffs = std::move(buffs);
    return hire;
}

// The notification carries only a GUID, and the post with that GUID loads its hire from the
// preferences. The first message names Desk1, so Desk0 must stay empty even though its hire is
// already stored.
TEST_F(FacilityModel, HiringPlacesTheModelAndItsIncomeBuffCounts)
{
    school();
    GF::Equipment& desk0 = equipmentOf(office(), 0);
    const float before = office().Gain;
    GF::Buff income;
    income.Id = 9;
    income.Value = 50.f;
    prefs().setString("Desk0CurStaff", GF::JsonRecord::Write(Hire("Desk0", {income})));

    GF::MVC::Facade::getInstance()->SendNotification("MSG_RecruitStaff", std::string("Desk1"));
    EXPECT_FALSE(desk0.Staff);  // another post's hire
    GF::MVC::Facade::getInstance()->SendNotification("MSG_RecruitStaff", std::string("Desk0"));

    ASSERT_TRUE(desk0.Staff);
    EXPECT_EQ(desk0.objStaff->parent(), &desk0.gameObject());
    EXPECT_EQ(desk0.objStaff->transform().localPosition(), (engine::Vector3{0, 0, -2}));
    EXPECT_EQ(desk0.Staff->SD.Sex, 0);  // "qiantai2_2"
    EXPECT_EQ(GF::Map::Instance->Staffs.size(), 1u);
    // A value of 50 on an income buff multiplies the building's gain by 1.5.
    EXPECT_FLOAT_EQ(office().Gain, before * 1.5f);
}

// The old member is not destroyed during the swap: it is disabled and shrunk to nothing, and the
// test still reads it through the raw pointer. The school's staff list must hold the new member
// alone, or the old one would still be counted.
TEST_F(FacilityModel, ANewHireReplacesTheMemberStandingThere)
{
    // Stored before loading, so the desk already has a member when the replacement arrives.
    prefs().setString("Desk0CurStaff", GF::JsonRecord::Write(Hire("Desk0")));
    school();
    GF::Equipment& desk0 = equipmentOf(office(), 0);
    GF::Staff* first = desk0.Staff.get();
    ASSERT_NE(first, nullptr);

    prefs().setString("Desk0CurStaff", GF::JsonRecord::Write(Hire("Desk0")));
    GF::MVC::Facade::getInstance()->SendNotification("MSG_ChangeStaff", std::string("Desk0"));

    ASSERT_NE(desk0.Staff.get(), first);
    EXPECT_FALSE(first->enabled());  // the old member stops working
    EXPECT_EQ(first->transform().localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(desk0.Staff->transform().localScale(), (engine::Vector3{0.01f, 0.01f, 0.01f}));
    ASSERT_EQ(GF::Map::Instance->Staffs.size(), 1u);
    EXPECT_EQ(GF::Map::Instance->Staffs[0].get(), desk0.Staff.get());
}

// A damaged record must not stop the school from loading; the post is treated as vacant.
TEST_F(FacilityModel, AnUnreadableHireIsLoggedAndThePostShowsItNeedsStaff)
{
    prefs().setString("Desk0CurStaff", "{not json");
    engine::LogCapture log;
    school();
    GF::Equipment& desk0 = equipmentOf(office(), 0);
    EXPECT_FALSE(desk0.Staff);
    EXPECT_TRUE(desk0.objNoStaff);
    EXPECT_TRUE(log.contains("stored staff of Desk0 unreadable"));
}

TEST_F(FacilityModel, FocusHighlightsBuiltEquipmentButNotAtTheLastLevel)
{
    school();
    GF::Equipment& desk0 = equipmentOf(office(), 0);
    auto& renderer = desk0.ObjCur->addComponent<engine::MeshRenderer>();
    // The renderer was added by hand after loading, so the list that focus works through has to be
    // filled by hand too.
    desk0.renderers = {&renderer};
    desk0.OnFocus(true);
    ASSERT_NE(renderer.sharedMaterial(), nullptr);
    EXPECT_EQ(renderer.sharedMaterial()->name, "Fade");
    EXPECT_FLOAT_EQ(renderer.getColor("_Color").a, 0.5f);
    desk0.OnFocus(false);
    EXPECT_EQ(renderer.sharedMaterial()->name, "Normal");
    // The material is back to Normal at this point, so finding it unchanged after focus shows that
    // the last level gets no highlight.
    desk0.IsMaxLevel = true;
    desk0.OnFocus(true);
    EXPECT_EQ(renderer.sharedMaterial()->name, "Normal");
}

}  // namespace
}  // namespace simtest
