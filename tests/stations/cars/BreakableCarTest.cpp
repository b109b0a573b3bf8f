/*
 * Drives an exam car through breakdown and repair in a hand-built scene and checks what the player
 * sees, what is saved and what is counted. The fixture tests put up a garage first, then cars, and
 * a mechanic last where one is needed, since he is created under the garage. Three things are
 * compared throughout: the car's own state, the manager's count of broken cars, and the
 * preferences record under the car's GUID followed by "Car". A car reads that record when it is
 * built, so destroying and rebuilding one under the same GUID plays a map change.
 */
#include "CarFixture.h"

#include "engine/platform/LogCapture.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "stations/Emoji.h"
#include "stations/cars/BreakInfo.h"

namespace simtest {
namespace {

TEST(BreakInfoTest, WritesTheStoredFormAndRefusesMalformedRecords)
{
    // The kind is stored as its enum number, one below the digits in its name: repair04 is written
    // as 3, and a stored 2 reads back as repair03.
    EXPECT_EQ((BreakInfo{true, BreadType::repair04}).ToJson(), R"({"IsBreak":true,"breadType":3})");
    const std::optional<BreakInfo> read = BreakInfo::Parse(R"({"IsBreak":true,"breadType":3})");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsBreak);
    EXPECT_EQ(read->breadType, BreadType::repair04);

    struct Case {
        const char* text;
        const char* reason;
    };
    // Each text must fail for its own reason, so the message is checked as well as the refusal.
    // The kind is range-checked even when IsBreak is false, as the 9 shows, and a broken car
    // without a kind is refused too.
    for (const Case& c : {Case{"{\"IsBreak\":tru", "parse error"}, Case{R"({"IsBreak":"yes"})", "field IsBreak"},
                          Case{R"({"IsBreak":false,"breadType":9})", "field breadType"},
                          Case{R"({"IsBreak":true,"breadType":-1})", "field breadType"},
                          Case{R"({"IsBreak":true})", "needs a kind"}, Case{"[]", "an object"}}) {
        std::string error;
        EXPECT_FALSE(BreakInfo::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

class BreakableCarTest : public CarTest {};

TEST_F(BreakableCarTest, ABreakdownDuringADriveShowsOnlyWhenTheCarIsParkedAndCallsEverySecond)
{
    garageAt(1, 120);
    listen();
    TestCar& c = car(CarKind::RoadCourse, "Car0", 0);
    // IsWork marks the car as driving. A breakdown in that state is counted, saved and shown in
    // the bubble at once, while the broken model and the call for a mechanic wait for the end of
    // the drive.
    c.data->IsWork = true;
    c.ToBreak();
    c.ToBreak();  // once broken, a car is not counted again
    EXPECT_EQ(manager->BreakCarCount, 1);
    EXPECT_TRUE(c.breakInfo.IsBreak);
    EXPECT_NE(c.breakInfo.breadType, BreadType::none);
    EXPECT_EQ(prefs().getString("Car0Car"), c.breakInfo.ToJson());
    EXPECT_TRUE(c.objEmoji->activeSelf());
    EXPECT_TRUE(bubblePart(c, 0)->activeSelf());
    EXPECT_FALSE(brokenLook(c));
    EXPECT_FALSE(c.NeedsMechanic());  // still driving
    EXPECT_EQ(heard("MSG_CarRepair"), 0);

    c.data->IsWork = false;
    c.DriveEnded();
    EXPECT_TRUE(brokenLook(c));
    EXPECT_TRUE(c.objBreakCar->child(0)->activeSelf());
    EXPECT_FALSE(c.CanTakeStudent());
    EXPECT_TRUE(c.NeedsMechanic());
    // Messages are due at 0, 1, 2 and 3 s, which makes four; the extra 0.05 s gets past the third
    // second without nearing the fourth.
    seconds(3.05f);
    EXPECT_EQ(heard("MSG_CarRepair"), 4);  // at once, then each second of real time
}

TEST_F(BreakableCarTest, AForcedBreakdownOfAParkedCarIsTheFullBrokenState)
{
    // Garage level 0 is enough here, because a direct ToBreak does not ask for a garage as the
    // timed check does.
    garageAt(0, 120);
    listen();
    TestCar& c = car(CarKind::ClosedCourse, "Car0", 0);
    c.ToBreak();
    EXPECT_TRUE(brokenLook(c));
    EXPECT_EQ(heard("MSG_CarRepair"), 1);
    EXPECT_EQ(prefs().getInt("CarGuide"), 1);
}

TEST_F(BreakableCarTest, TheCheckBreaksOnlyWithAGarageAChanceAndFewerThanFourBreakdowns)
{
    struct Case {
        int garageLevel;
        float percent;
        int counted;
        bool breaks;
    };
    int n = 0;
    // The limit lies between 3 and 4 cars already counted: with 3 the car still breaks, with 4 it
    // does not. The second and third cases each take away one other condition, the chance and the
    // garage.
    for (const Case& k : {Case{1, 100.f, 0, true}, Case{1, 0.f, 0, false}, Case{0, 100.f, 0, false},
                          Case{1, 100.f, 3, true}, Case{1, 100.f, 4, false}}) {
        SCOPED_TRACE(std::to_string(k.garageLevel) + " " + std::to_string(k.percent) + " " + std::to_string(k.counted));
        // The cases share one scene and one parameter list, so the previous garage and chance go
        // first; chance() appends and would otherwise leave two entries with the same Id.
        if (garageObject) scene().destroy(*garageObject);
        GF::DataManager::Instance().adsParameters.clear();
        garageAt(k.garageLevel, 120);
        chance(k.percent);
        manager->BreakCarCount = k.counted;
        // A new GUID for each case keeps a breakdown saved by an earlier car from being restored
        // into this one.
        TestCar& c = car(CarKind::RoadCourse, "Car" + std::to_string(n++), 0);
        c.data->IsWork = true;
        c.StartBreakCheck();
        // The check falls 8 s after it is started: nothing may have happened at 7.9 s, and the
        // outcome must stand at 8.1 s.
        seconds(7.9f);
        EXPECT_FALSE(c.breakInfo.IsBreak);
        seconds(0.2f);
        EXPECT_EQ(c.breakInfo.IsBreak, k.breaks);
        c.DriveEnded();
        scene().destroy(c.gameObject());
        frames(1);
    }
}

TEST_F(BreakableCarTest, TapsTakeATwentiethOffAndTheLastTapPaysNothing)
{
    garageAt(1, 0);  // no chair time: 360 s
    TestCar& c = car(CarKind::RoadCourse, "Car0", 0);
    c.ToBreak();
    Maintainer& m = mechanic();
    // Two seconds give the mechanic time to reach the car and start the countdown.
    seconds(2.f);
    ASSERT_TRUE(c.isRepairing);
    EXPECT_FLOAT_EQ(c.TotalTime, 360.f);
    EXPECT_EQ(countdown(c), Emoji::CountdownText(static_cast<int>(c._curRepairTime)));
    // With the money at zero, the sums below consist of tap pay and the mechanic's pay alone.
    manager->SetMoney(0.f);

    const float before = c._curRepairTime;
    c.OnRepairClick();
    frames(1);
    // A tap removes a twentieth of TotalTime, not of what is left: 360 / 20 = 18 s. The tolerance
    // covers the frame that ran in between.
    EXPECT_NEAR(c._curRepairTime, before - 18.f, 0.1f);
    EXPECT_FLOAT_EQ(manager->Money(), 1.f);  // 39 / 20 in whole numbers
    EXPECT_EQ(countdown(c), Emoji::CountdownText(static_cast<int>(c._curRepairTime)));
    // The tap above and 18 more here make 19. The countdown has also run a little by itself, so
    // slightly less than 18 s is left and the loop stops; the bound of 30 ends it if taps take
    // nothing off.
    for (int tap = 0; tap < 30 && c._curRepairTime > 18.f; ++tap) c.OnRepairClick();
    const float paid = manager->Money();
    EXPECT_FLOAT_EQ(paid, 19.f);  // 19 paying taps bring 360 to 18
    // This tap uses up the remaining time and so ends the repair. It earns no tap money, and the
    // 39 comes from the garage chair's row.
    c.OnRepairClick();
    EXPECT_FLOAT_EQ(manager->Money(), paid + 39.f);  // the mechanic's pay only
    EXPECT_FALSE(m.isWork);
    // The car stays broken for 0.1 s after the countdown ends, so the restored state is read only
    // after 0.2 s.
    seconds(0.2f);
    EXPECT_FALSE(c.breakInfo.IsBreak);
    EXPECT_FALSE(c.objEmoji->activeSelf());
    EXPECT_FALSE(brokenLook(c));
    EXPECT_FLOAT_EQ(c.wudiTime, 180.f);
    EXPECT_EQ(manager->BreakCarCount, 0);
    EXPECT_EQ(prefs().getString("Car0Car"), R"({"IsBreak":false,"breadType":5})");
}

TEST_F(BreakableCarTest, TheOfferEndsARunningRepairAndATapWithoutCountdownDoesNothing)
{
    garageAt(1, 120);
    listen();
    TestCar& c = car(CarKind::RoadCourse, "Car0", 0);
    // On a whole car both calls must pass without effect.
    c.OnRepairClick();
    c.RepairByAds();
    EXPECT_FALSE(c.IsCountingDown());
    c.ToBreak();
    // Starting the repair directly leaves the mechanic and his walk out of the timing.
    c.Repairing(120.f, nullptr);
    EXPECT_TRUE(c.IsCountingDown());
    seconds(10.f);
    EXPECT_NEAR(c._curRepairTime, 110.f, 0.1f);
    c.RepairByAds();
    seconds(0.2f);
    EXPECT_FALSE(c.breakInfo.IsBreak);
    EXPECT_FALSE(c.isRepairing);
    // Messages have been counted since listen(), so a total of one also shows that the earlier
    // RepairByAds on the whole car sent none.
    EXPECT_EQ(heard("MSG_BuildEquipment"), 1);
}

TEST_F(BreakableCarTest, ARestoredBrokenCarIsCountedOnceAndAMalformedRecordLeavesItWhole)
{
    garageAt(1, 120);
    // Both records are written before the cars exist, because a car reads its record as it starts.
    // Kind 2 is valid, while 7 is out of range, so Car1 must start whole and log the refusal.
    prefs().setString("Car0Car", R"({"IsBreak":true,"breadType":2})");
    prefs().setString("Car1Car", R"({"IsBreak":true,"breadType":7})");
    engine::LogCapture log;
    TestCar& broken = car(CarKind::ClosedCourse, "Car0", 0);
    TestCar& whole = car(CarKind::ClosedCourse, "Car1", 5);
    EXPECT_TRUE(brokenLook(broken));
    EXPECT_EQ(broken.breakInfo.breadType, BreadType::repair03);
    EXPECT_EQ(manager->BreakCarCount, 1);
    EXPECT_FALSE(whole.breakInfo.IsBreak);
    EXPECT_TRUE(log.contains("breakdown record Car1Car unreadable"));

    // Leaving the map takes the car's breakdown out of the count; coming back counts it again.
    scene().destroy(broken.gameObject());
    frames(1);
    EXPECT_EQ(manager->BreakCarCount, 0);
    TestCar& again = car(CarKind::ClosedCourse, "Car0", 0);
    EXPECT_EQ(manager->BreakCarCount, 1);
    // With this key written, the closed-course car has no tutorial to wait for and its 10 s start
    // at once.
    prefs().setInt("GuideRepair", 1);
    again.Repairing(10.f, nullptr);
    // 10 s of countdown, then 0.1 s until the car is restored, with a little to spare.
    seconds(10.2f);
    EXPECT_EQ(manager->BreakCarCount, 0);
}

TEST_F(BreakableCarTest, AMapChangeDuringARepairLosesTheRepairButNotTheBreakdown)
{
    garageAt(1, 120);
    TestCar& c = car(CarKind::RoadCourse, "Car0", 0);
    c.ToBreak();
    Maintainer& m = mechanic();
    seconds(2.f);
    ASSERT_TRUE(c.IsCountingDown());
    const float money = manager->Money();
    scene().destroy(c.gameObject());
    // This outlasts the chair's 120 s, so a repair that had carried on without the car would have
    // paid by now.
    seconds(121.f);
    EXPECT_FLOAT_EQ(manager->Money(), money);  // no end of repair, no pay
    EXPECT_TRUE(BreakInfo::Parse(prefs().getString("Car0Car"))->IsBreak);
    EXPECT_TRUE(m.isWork);  // as the map goes, so does he

    TestCar& back = car(CarKind::RoadCourse, "Car0", 0);
    EXPECT_TRUE(brokenLook(back));
    EXPECT_EQ(manager->BreakCarCount, 1);
}

TEST_F(BreakableCarTest, ACarDestroyedWhileItIsRestoredKeepsItsRepair)
{
    garageAt(1, 120);
    TestCar& c = car(CarKind::RoadCourse, "Car0", 0);
    c.ToBreak();
    c.Repairing(5.f, nullptr);
    // Lands between the end of the countdown at 5 s and the restoring of the car 0.1 s later. The
    // two asserts below make sure the test really is in that gap.
    seconds(5.05f);
    ASSERT_FALSE(c.IsCountingDown());
    ASSERT_TRUE(c.breakInfo.IsBreak);  // within the 0.1 s
    scene().destroy(c.gameObject());
    frames(1);
    // A finished countdown counts as a finished repair: destroying the car now completes the
    // restoration, whereas destroying it during the countdown keeps the breakdown.
    EXPECT_EQ(manager->BreakCarCount, 0);
    EXPECT_FALSE(BreakInfo::Parse(prefs().getString("Car0Car"))->IsBreak);
}

TEST_F(BreakableCarTest, TheFirstClosedCourseRepairWaitsForTheTutorialButNotForOneThatCannotShow)
{
    garageAt(1, 120);
    TestCar& closed = car(CarKind::ClosedCourse, "Car0", 0);
    TestCar& road = car(CarKind::RoadCourse, "Car1", 5);
    closed.ToBreak();
    road.ToBreak();
    closed.Repairing(30.f, nullptr);
    road.Repairing(30.f, nullptr);
    frames(1);
    EXPECT_TRUE(closed.IsCountingDown());  // no interface at all: no tutorial can write its key
    EXPECT_TRUE(road.IsCountingDown());

    // The fixture's tutorial panel is a bare panel that opens and stays until closed; its type is
    // registered here so the test does not hang on which tests ran before it in this process.
    registerUiFrameworkTypes(engine::TypeRegistry::instance());
    engine::LogCapture quiet;
    // From here on there is an interface that can show the tutorial, so closed-course cars built
    // below have something to wait for.
    UIManager& ui = scene().createObject("UI").addComponent<UIManager>();
    TestCar& waiting = car(CarKind::ClosedCourse, "Car2", 10);
    waiting.ToBreak();
    waiting.Repairing(30.f, nullptr);
    seconds(0.4f);
    // isRepairing is already set while the car waits; IsCountingDown is what tells whether repair
    // time is running.
    EXPECT_TRUE(waiting.isRepairing);
    EXPECT_FALSE(waiting.IsCountingDown());
    waiting.OnRepairClick();  // no countdown yet: nothing
    prefs().setInt("GuideRepair", 1);
    frames(2);
    EXPECT_TRUE(waiting.IsCountingDown());
    EXPECT_FLOAT_EQ(waiting.TotalTime, 30.f);

    // A tutorial closed without writing its key lets the repair go on.
    prefs().deleteKey("GuideRepair");
    // Panels opened for the car above would hide whether the next one opens its own, so they are
    // closed one by one, with a frame after each before asking again.
    while (UIBase* guide = ui.GetUI(EUITYPE::UIGuide)) {
        ui.CloseUI(guide);
        frames(1);
    }
    TestCar& stuck = car(CarKind::ClosedCourse, "Car3", 15);
    stuck.ToBreak();
    stuck.Repairing(30.f, nullptr);
    // Gives the panel time to open; the assert below then proves that the car is held by a panel
    // on show and not by a missing one.
    seconds(1.2f);
    ASSERT_NE(ui.GetUI(EUITYPE::UIGuide), nullptr);
    EXPECT_FALSE(stuck.IsCountingDown());
    ui.CloseUI(ui.GetUI(EUITYPE::UIGuide));
    frames(2);
    EXPECT_TRUE(stuck.IsCountingDown());
}

TEST_F(BreakableCarTest, ALevelUpOfABrokenCarShowsOnlyTheBrokenModelOfTheNewLevel)
{
    garageAt(1, 120);
    TestCar& c = car(CarKind::ClosedCourse, "Car0", 0);
    c.ToBreak();
    // The bubble hangs on the current level's model, so these callbacks must move it to the car
    // itself before that model is replaced.
    for (const auto& before : c.data->LevelUpBrforeCallback) before();
    EXPECT_EQ(c.objEmoji->parent(), &c.gameObject());
    // What the equipment does between the callbacks: the new level and its model, shown.
    c.data->Level = 2;
    c.data->ObjCur->setActive(false);
    c.data->ObjCur = c.gameObject().findChild("lv2");
    c.data->ObjCur->setActive(true);
    for (const auto& after : c.data->LevelUpCallback) after();
    // The level-up has just shown the new model, and the callbacks must hide it again because the
    // car is still broken. The broken looks are indexed by level less one, so level 2 shows child
    // 1.
    EXPECT_FALSE(c.data->ObjCur->activeSelf());
    EXPECT_FALSE(c.objBreakCar->child(0)->activeSelf());
    EXPECT_TRUE(c.objBreakCar->child(1)->activeSelf());
    EXPECT_EQ(c.objEmoji->parent(), c.data->ObjCur->findChild("cheshen"));
    EXPECT_EQ(c.objBody.get(), c.data->ObjCur->findChild("cheshen"));
}

}  // namespace
}  // namespace simtest
