/*
 * Checks how a three-road driving course shares its roads and cars among arriving students. The
 * first tests write stages straight into the cars and ask GetPath for a road or CanDrive for
 * permission to advance. The arrival tests send students to the course and see whether each one
 * gets a car, a queue place or neither. The last ones cover waiting students started by a
 * notification, and the choice of cars to break or to repair. The fixture's cars list and the
 * course share the same car objects, so a flag set through cars decides what the course answers
 * next.
 */
#include "ClosedCourseFixture.h"

#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace simtest {
namespace {

using S = CarState;

class SubjectTwoRules : public ClosedCourseTest {};

// GetPath prefers a road with nothing on stages 1 to 3, then falls back to one whose first stage
// alone is free, in the order A, B, C both times. With A2, B1 and C3 held no road is clear, but A1
// is free, so A is given. With A1, B2 and C3 held, B comes before C. Stage 4 and parked cars count
// in neither pass.
TEST_F(SubjectTwoRules, ARoadIsGivenWhileItsFirstStagesAreClearElseWhileItsFirstIs)
{
    struct Case {
        const char* name;
        std::vector<CarState> held;
        // An empty road stands for GetPath returning null.
        std::optional<RoadType> road;
    };
    const std::vector<Case> cases = {
        {"an empty course", {}, RoadType::A},
        {"a car on the course of A", {S::A2}, RoadType::B},
        {"A and B busy", {S::A3, S::B1}, RoadType::C},
        {"every road busy, A's first stage free", {S::A2, S::B1, S::C3}, RoadType::A},
        {"every road busy, only B's first stage free", {S::A1, S::B2, S::C3}, RoadType::B},
        {"every first stage taken", {S::A1, S::B1, S::C1}, std::nullopt},
        {"driving back blocks nothing", {S::A4, S::B4, S::C4}, RoadType::A},
        {"parked cars block nothing", {S::Parking, S::Parking, S::Parking}, RoadType::A},
    };
    SubjectTwo& c = course(3);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Parks every car first, because held may name fewer cars than the course has and a stage
        // left from the previous case would block a road.
        stages({S::Parking, S::Parking, S::Parking});
        for (std::size_t i = 0; i < k.held.size(); ++i) cars[i]->curState = k.held[i];
        // Starts at C so that the refused case can tell an untouched output argument from one
        // reset to A.
        RoadType road = RoadType::C;
        const MapPoint::Points* path = c.GetPath(road);
        if (!k.road) {
            EXPECT_EQ(path, nullptr);
            EXPECT_EQ(road, RoadType::C) << "left unchanged";
            continue;
        }
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(road, *k.road);
        // Indexed by the RoadType value, so the three paths must stay in the order of the enum.
        const MapPoint::Points* expected[] = {&points->APathPos, &points->BPathPos, &points->CPathPos};
        EXPECT_EQ(path, expected[static_cast<int>(*k.road)]);
    }
}

// Only the stage directly ahead on the same road matters: A2 stops a car at A1, while A3 does not,
// and neither does B2 on another road.
TEST_F(SubjectTwoRules, ACarMovesOnOnlyWhenTheStageAheadIsFree)
{
    struct Case {
        CarState other;
        CarState mine;
        bool may;
    };
    const std::vector<Case> cases = {
        {S::A2, S::A1, false}, {S::A3, S::A1, true},  {S::A4, S::A3, false}, {S::A4, S::A2, true},
        {S::B2, S::A1, true},  {S::C3, S::C2, false}, {S::Parking, S::C4, true},
    };
    SubjectTwo& c = course(2);
    for (const Case& k : cases) {
        stages({k.other, k.mine});
        EXPECT_EQ(c.CanDrive(k.mine), k.may) << static_cast<int>(k.other) << " ahead of " << static_cast<int>(k.mine);
    }
}

// Cars are tried in list order, and a broken, unbuilt or working one is passed over. In the "no
// road" case all three cars are still free to take, yet the student queues, so a free car is not
// enough without a road.
TEST_F(SubjectTwoRules, AnArrivalTakesTheFirstBuiltWholeCarWithARoadElseQueuesElseChoosesAgain)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<SubjectTwo_Car*>&)> setup;
        int car;  // the car taken; -1 a queue place; -2 turned away
    };
    const std::vector<Case> cases = {
        {"all free", [](auto&) {}, 0},
        {"the first broken", [](auto& c) { c[0]->breakInfo.IsBreak = true; }, 1},
        {"the first not built", [](auto& c) { c[0]->data->Level = 0; }, 1},
        {"the first busy", [](auto& c) { c[0]->data->IsWork = true; }, 1},
        {"no road", [](auto& c) { c[0]->curState = S::A1; c[1]->curState = S::B1; c[2]->curState = S::C1; }, -1},
        {"every car busy", [](auto& c) { for (auto* car : c) car->data->IsWork = true; }, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Empties the list before the next course is built, so that index 0 names this case's
        // first car and not a destroyed one.
        cars.clear();
        SubjectTwo& c = course(3, 1);
        k.setup(cars);
        Student& s = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
        if (k.car >= 0) {
            EXPECT_EQ(s.curState, State::DoSubjectTwo);
            EXPECT_TRUE(cars[static_cast<std::size_t>(k.car)]->data->IsWork);
            // Nothing else is on the course in these cases, so the road given is A and the car
            // enters it at A1.
            EXPECT_EQ(cars[static_cast<std::size_t>(k.car)]->curState, S::A1);
        } else {
            EXPECT_EQ(slotOf(c, s), 0);
            EXPECT_TRUE(c.IsListed(s));
        }
        scene().destroy(c.gameObject());
        scene().destroy(s.gameObject());
        frames(1);
    }
}

// The working car sends the first student to place 0 and leaves nothing for the second. The test
// only demands that the second drops both subject two states, without fixing what it chooses
// instead.
TEST_F(SubjectTwoRules, WithTheOnlyQueuePlaceTakenTheNextArrivalChoosesAgain)
{
    SubjectTwo& c = course(1, 1);
    cars[0]->data->IsWork = true;
    Student& first = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
    Student& second = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
    EXPECT_EQ(slotOf(c, first), 0);
    EXPECT_EQ(slotOf(c, second), -1);
    EXPECT_FALSE(c.IsListed(second));
    EXPECT_NE(second.curState, State::Go2SubjectTwo);
    EXPECT_NE(second.curState, State::SubjectTwo_QueueUp);
}

// The first three cars hold every first stage, so the free fourth car cannot start. Moving car 0
// to A2 frees A1, which is enough for road A by the fallback rule. Writing the stage directly
// announces nothing, so HasRoad is sent by hand, and the student must be driving by the time the
// call returns.
TEST_F(SubjectTwoRules, ACarLeavingItsRoadsFirstStageLetsTheQueueDriveOnHasRoad)
{
    SubjectTwo& c = course(4, 1);
    stages({S::A1, S::B1, S::C1});
    Student& s = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
    ASSERT_TRUE(until([&] { return s.curState == State::SubjectTwo_QueueUp; }));
    EXPECT_FALSE(cars[3]->data->IsWork) << "no road: the free car waits too";
    cars[0]->curState = S::A2;
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::HasRoad);
    EXPECT_EQ(s.curState, State::DoSubjectTwo);
    EXPECT_EQ(slotOf(c, s), -1);
}

TEST_F(SubjectTwoRules, TheMechanicIsOfferedTheFirstBrokenCarNobodyIsOnTheWayToAndNotDriving)
{
    SubjectTwo& c = course(4);
    EXPECT_EQ(c.GetBreakCar(), nullptr);
    // Every car starts out repairable, and each line below then rules out exactly one: a mechanic
    // already expected, no kind of damage, a car in use. Only the fourth is left.
    for (SubjectTwo_Car* car : cars) car->breakInfo = BreakInfo{true, BreadType::repair02};
    cars[0]->isWaitingRepair = true;
    cars[1]->breakInfo.breadType = BreadType::none;
    cars[2]->data->IsWork = true;
    EXPECT_EQ(c.GetBreakCar(), cars[3]);
}

// The unbuilt car 0 is skipped and one notification breaks a single car, so car 2 stays whole. The
// damage also needs a kind, since GetBreakCar passes over a broken car whose kind is none.
TEST_F(SubjectTwoRules, TheForcedBreakdownBreaksTheFirstBuiltCarEvenParked)
{
    course(3);
    cars[0]->data->Level = 0;
    GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::CarBreak);
    EXPECT_FALSE(cars[0]->breakInfo.IsBreak);
    EXPECT_TRUE(cars[1]->breakInfo.IsBreak);
    EXPECT_NE(cars[1]->breakInfo.breadType, BreadType::none);
    EXPECT_FALSE(cars[2]->breakInfo.IsBreak);
    EXPECT_FALSE(cars[1]->data->IsWork) << "a parked car stays parked";
}

}  // namespace
}  // namespace simtest
