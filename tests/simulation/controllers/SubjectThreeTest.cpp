/*
 * Tests how a driving course gives its cars to students, queues the rest, and reports a broken
 * car. The tests build the course through the shared fixture and send students in with arrive(),
 * or set a car's fields by hand and ask the course directly. A slot is reserved as soon as a
 * student arrives, but the queueing state comes only once it has walked there, so some checks
 * follow at once and others wait with until().
 */
#include "RoadCourseFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simtest {
namespace {

class RoadCourse : public RoadCourseTest {
protected:
    void clear()
    {
        // The cases share one scene, so both the students and the course of the last case must go
        // before a new course is built.
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        if (SubjectThree::Instance) scene().destroyImmediate(SubjectThree::Instance->gameObject());
    }
};

TEST_F(RoadCourse, TheFirstBuiltFreeWholeCoachedCarTakesTheStudentElseTheQueue)
{
    struct Case {
        const char* name;
        int level0;
        bool busy0;
        bool broken0;
        bool coach0;
        int car;   // which car takes the student; -1 none
        int slot;  // the queue slot it takes; -1 none
    };
    // After the first case, each one spoils a single condition of the first car, so a failure
    // points at the condition that was not respected.
    const Case cases[] = {
        {"the first car, all well", 1, false, false, true, 0, -1},
        {"unbuilt", 0, false, false, true, 1, -1},
        {"busy", 1, true, false, true, 1, -1},
        {"broken", 1, false, true, true, 1, -1},
        {"no coach", 1, false, false, false, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        // Built without coaches so that the table decides whether the first car has one.
        SubjectThree& course = roadCourse(2, 2, false);
        SubjectThree_Car& first = car(course, 0);
        first.data->Level = c.level0;
        first.data->IsWork = c.busy0;
        first.breakInfo.IsBreak = c.broken0;
        if (c.coach0) coach(first);
        // The second car is free, whole and coached in every case, so a rejected first car shows
        // up as car 1 being taken and never as a queue slot.
        coach(car(course, 1));
        Student& s = arrive(points->SubjectThreePos, State::Go2SubjectThree);
        EXPECT_EQ(s.curState, State::DoSubjectThree);
        EXPECT_EQ(car(course, c.car).data->IsWork, true);
        EXPECT_EQ(slotOf(course, s), c.slot);
    }
}

TEST_F(RoadCourse, WithEveryCarTakenArrivalsQueueFacing90AndThenChooseAgain)
{
    // One car and two places hold three students, so the fourth, d, is the one left over.
    SubjectThree& course = roadCourse(1, 2);
    Student& a = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    Student& b = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    Student& c = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    Student& d = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    EXPECT_EQ(a.curState, State::DoSubjectThree);
    EXPECT_EQ(slotOf(course, b), 0);
    EXPECT_EQ(slotOf(course, c), 1);
    EXPECT_EQ(slotOf(course, d), -1);
    EXPECT_NE(d.curState, State::Go2SubjectThree) << "the one without a place chose something else";
    EXPECT_FALSE(course.IsListed(d));
    // The turn is checked only after the walk to the slot has ended.
    ASSERT_TRUE(until([&] { return b.curState == State::SubjectThree_QueueUp; }));
    EXPECT_NEAR(b.transform().eulerAngles().y, 90.f, 0.01f);
}

// The completion goes out while the coach is still walking back, when the car is not free
// yet: with one car the queue would wait for good unless the free car is announced.
TEST_F(RoadCourse, OneCarServesItsQueueInTurn)
{
    SubjectThree& course = roadCourse(1, 2);
    Student& a = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    Student& b = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    ASSERT_TRUE(until([&] { return a.curState == State::SubjectThreeComplete; }, 120 * 30));
    // Student a is done, but its car is not released yet, so b must still be in the queue at this
    // moment.
    EXPECT_EQ(b.curState, State::SubjectThree_QueueUp);
    // Nothing is sent from here; the course itself has to call b once the car is free.
    ASSERT_TRUE(until([&] { return b.curState == State::DoSubjectThree; }, 10 * 30));
    EXPECT_TRUE(car(course, 0).data->IsWork);
    EXPECT_FALSE(course.IsListed(a));
}

TEST_F(RoadCourse, GetBreakCarOffersABrokenParkedCarNobodyIsWalkingTo)
{
    SubjectThree& course = roadCourse(3, 1);
    // With no car broken there is nothing to offer, and the result is null.
    EXPECT_EQ(course.GetBreakCar(), nullptr);
    struct Case {
        const char* name;
        bool waited;
        BreadType kind;
        bool busy;
        bool offered;
    };
    // The car is broken in all four cases, so the other three fields decide. Each later case
    // changes one of them from the first, and that alone is enough to withhold the car.
    for (const Case& c : {Case{"broken, parked", false, BreadType::repair02, false, true},
                          Case{"a mechanic is on his way", true, BreadType::repair02, false, false},
                          Case{"no repair kind", false, BreadType::none, false, false},
                          Case{"still driving", false, BreadType::repair02, true, false}}) {
        SCOPED_TRACE(c.name);
        // The middle one of three cars, so the course has to find it by its condition and cannot
        // just return the first or the last.
        SubjectThree_Car& second = car(course, 1);
        // Each field is written again for every case, so nothing carries over and the one course
        // can serve all four.
        second.breakInfo.IsBreak = true;
        second.breakInfo.breadType = c.kind;
        second.isWaitingRepair = c.waited;
        second.data->IsWork = c.busy;
        EXPECT_EQ(course.GetBreakCar(), c.offered ? &second : nullptr);
    }
}

}  // namespace
}  // namespace simtest
