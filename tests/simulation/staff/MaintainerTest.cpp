/*
 * Follows the mechanic through whole repairs in game time: he searches for a broken car, walks to
 * it, waits out the countdown, is paid and searches again. The tests also cover what must end with
 * him, namely his pending searches, and what he must do without, namely the garage and its chair.
 */
#include "stations/cars/CarFixture.h"

#include "engine/time/TweenManager.h"
#include "stations/garage/Carage_Chair.h"

namespace simtest {
namespace {

class MaintainerTest : public CarTest {};

TEST_F(MaintainerTest, RepairsClosedCourseCarsFirstAndGoesStraightOnToTheNext)
{
    garageAt(1, 120);
    prefs().setInt("GuideRepair", 1);
    TestCar& road = car(CarKind::RoadCourse, "Car9", -10);
    TestCar& first = car(CarKind::ClosedCourse, "Car0", 0);
    TestCar& second = car(CarKind::ClosedCourse, "Car1", 10);
    // The road-course car breaks first and still must not be found first, so the order comes from
    // the kind of car and not from the time of breaking.
    for (TestCar* c : {&road, &first, &second}) c->ToBreak();
    ASSERT_EQ(BreakableCar::FindBreakCar(scene()), &first);

    Maintainer& m = mechanic();
    seconds(0.6f);
    EXPECT_TRUE(m.isWork);
    EXPECT_EQ(m._Car2.get(), &first);
    EXPECT_TRUE(first.isWaitingRepair);
    seconds(2.f);
    ASSERT_TRUE(first.IsCountingDown());
    EXPECT_FLOAT_EQ(first.TotalTime, 120.f);  // the chair's time, no buff

    const float money = manager->Money();
    // The countdown began within the last 2 s, so 120 s more carries it past its end and leaves
    // him already assigned to the next car.
    seconds(120.f);
    EXPECT_FLOAT_EQ(manager->Money(), money + 39.f);
    EXPECT_EQ(m._Car2.get(), &second);  // not home first
    EXPECT_TRUE(m.isOutSide);  // coming home would have cleared it
    EXPECT_TRUE(second.isWaitingRepair);
    seconds(2.f);
    EXPECT_TRUE(second.IsCountingDown());

    seconds(120.f);
    // A road-course car is held in _Car3, while closed-course cars are held in _Car2.
    EXPECT_EQ(m._Car3.get(), &road);
    seconds(125.f);
    EXPECT_FALSE(road.breakInfo.IsBreak);
    seconds(3.f);  // nothing left: home, seated
    EXPECT_FALSE(m.isOutSide);
    EXPECT_FALSE(m.isWork);
    EXPECT_EQ(m.transform().localPosition(), (engine::Vector3{}));
}

TEST_F(MaintainerTest, EveryPendingSearchDiesWithTheMechanic)
{
    garageAt(1, 120);
    Maintainer& m = mechanic();
    seconds(1.f);
    engine::TweenManager& tweens = engine::TweenManager::current();
    // The baseline is taken after 1 s, so that the search he starts with is not counted.
    const std::size_t idle = tweens.activeCount();
    // Requests are not merged: three notifications leave three more active tweens.
    for (int i = 0; i < 3; ++i) {
        manager->SendNotification("MSG_CarRepair");
        frames(1);
    }
    EXPECT_EQ(tweens.activeCount(), idle + 3);
    scene().destroy(m.gameObject());
    frames(1);
    EXPECT_EQ(tweens.activeCount(), idle);
    seconds(1.f);  // none of them runs on a mechanic who is gone
}

TEST_F(MaintainerTest, TheGarageReferencesAreWeakAndTheRepairTimeFallsBackTo360)
{
    // A time of 0 at the garage makes the duration fall back to 360 s.
    garageAt(1, 0);
    engine::GameObject& standalone = scene().createObject("weixiugong2");
    Maintainer& m = standalone.addComponent<Maintainer>();
    frames(1);
    EXPECT_FLOAT_EQ(m.RepairDuration(), 360.f);
    GF::Buff faster;
    faster.Id = 13;
    // Buff 13 takes its value off as a percentage: 360 less 10 percent is 324.
    faster.Value = 10.f;
    m.SD.Buffs.push_back(faster);
    EXPECT_FLOAT_EQ(m.RepairDuration(), 324.f);
    ASSERT_TRUE(Carage::Instance);
    ASSERT_TRUE(Carage_Chair::Instance);
    // The static instances must turn empty with the garage object, and the duration must then
    // still fall back to 360 before the buff.
    scene().destroy(*garageObject);
    frames(1);
    EXPECT_FALSE(Carage::Instance);
    EXPECT_FALSE(Carage_Chair::Instance);
    EXPECT_FLOAT_EQ(m.RepairDuration(), 324.f);
    m.PlayMoneyEffect();  // no garage: no pay, no crash
}

}  // namespace
}  // namespace simtest
