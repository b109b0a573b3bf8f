/*
 * Runs the computer halls of subject one and subject four through the same two scenarios, driven
 * by a table of cases. A student arrives at the entrance, is put at a computer, queued or let go
 * by the controller, and on completion receives skill and gain. The teacher on the platform
 * decides whether anything is taught, and its work and idle counters show when the hall starts and
 * stops it.
 */
#include "TheoryFixture.h"

#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

// One hall variant. The skill member pointer lets the same assertions read SubjectOneSpeed or
// SubjectFourSpeed, and the four states name the stages that variant passes through.
struct HallCase {
    const char* name;
    bool four;
    int map;
    float yaw;
    State going, queue, doing, done;
    float StudentData::*skill;
    float skillGain;
};

const std::vector<HallCase>& Halls()
{
    static const std::vector<HallCase> halls{
        {"subject one, map 1", false, 0, 0.f, State::Go2SubjectOne, State::SubjectOne_QueueUp, State::DoSubjectOne,
         State::SubjectOneComplete, &StudentData::SubjectOneSpeed, 5.f},
        {"subject one, map 2", false, 1, -90.f, State::Go2SubjectOne, State::SubjectOne_QueueUp, State::DoSubjectOne,
         State::SubjectOneComplete, &StudentData::SubjectOneSpeed, 6.f},
        {"subject four", true, 0, 180.f, State::Go2SubjectFour, State::SubjectFour_QueueUp, State::DoSubjectFour,
         State::SubjectFourComplete, &StudentData::SubjectFourSpeed, 7.f},
    };
    return halls;
}

class ComputerHalls : public TheoryTest {
protected:
    const MapPoint::Points& arrayOf(const HallCase& k) const { return k.four ? points->SubjectFourPos : points->SubjectOnePos; }
};

TEST_F(ComputerHalls, WithoutATeacherAStudentWalksOutUntaughtAndIsNotKeptListed)
{
    for (const HallCase& k : Halls()) {
        SCOPED_TRACE(k.name);
        // The previous case's school has to go first, or its hall and computers would still be
        // there for this one.
        clear();
        MyClient::SceneIndex = k.map;
        FacilityController& hall = testHall(k.four, 1, 2);
        Student& a = arrive(arrayOf(k), k.going);
        Student& b = arrive(arrayOf(k), k.going);
        for (Student* s : {&a, &b}) {
            EXPECT_EQ(s->curState, k.done);
            EXPECT_FALSE(hall.IsListed(*s)) << "nothing will ever report it";
        }
        EXPECT_TRUE(hall._queueStudents.empty());
        EXPECT_FALSE(pcs[0]->data->IsWork);
        // The done state is passing: the student moves on by itself, with no skill or gain
        // credited.
        ASSERT_TRUE(until([&] { return a.curState != k.done; }));
        EXPECT_EQ(a.data.*k.skill, 0.f);
        EXPECT_EQ(a.data.Gain, 0.f);

        // A teacher hired now has nobody waiting to take; the next arrival is the first taught.
        CountingTeacher& t = teach(platform->gameObject());
        // This message makes the hall look at its queue again. Both earlier students have left, so
        // the teacher must not start.
        GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::BuildEquipment);
        EXPECT_EQ(t.works, 0);
        Student& c = arrive(arrayOf(k), k.going);
        EXPECT_EQ(c.curState, k.doing);
        EXPECT_EQ(t.works, 1);
    }
}

TEST_F(ComputerHalls, TheFirstBuiltComputerTeachesTheQueueInOrderUnderAWorkingTeacher)
{
    for (const HallCase& k : Halls()) {
        SCOPED_TRACE(k.name);
        clear();
        MyClient::SceneIndex = k.map;
        FacilityController& hall = testHall(k.four, 2, 1);
        CountingTeacher& t = teach(platform->gameObject());
        // Level 0 means not built, so the search has to skip the first computer and take the
        // second.
        pcs[0]->data->Level = 0;

        Student& a = arrive(arrayOf(k), k.going);
        EXPECT_EQ(a.curState, k.doing);
        EXPECT_TRUE(pcs[1]->data->IsWork) << "the first built free computer";
        EXPECT_EQ(t.works, 1);

        Student& b = arrive(arrayOf(k), k.going);
        ASSERT_TRUE(until([&] { return b.curState == k.queue && !b.IsMove(); }));
        // Yaw is compared as a heading, since -90 and 270 degrees are the same direction.
        EXPECT_TRUE(sameYaw(b.transform().eulerAngles().y, k.yaw)) << b.transform().eulerAngles().y;
        Student& c = arrive(arrayOf(k), k.going);
        EXPECT_FALSE(hall.IsListed(c)) << "the one place is taken: it goes elsewhere";
        EXPECT_NE(c.curState, k.queue);

        // A's completion frees the only built computer, and its report hands that computer to B
        // before the teacher could be told to idle.
        ASSERT_TRUE(until([&] { return a.curState != k.doing; }));
        EXPECT_EQ(a.curState, k.done);
        EXPECT_FLOAT_EQ(a.data.*k.skill, k.skillGain);
        EXPECT_FLOAT_EQ(a.data.Gain, 3.f);
        EXPECT_FALSE(hall.IsListed(a));
        // B got the computer inside A's report, so the teacher keeps working.
        EXPECT_EQ(b.curState, k.doing);
        EXPECT_EQ(t.works, 2);
        EXPECT_EQ(t.idles, 0);

        // B leaves with nobody queued behind it, so this time the teacher does go idle, exactly
        // once.
        ASSERT_TRUE(until([&] { return b.curState != k.doing; }));
        EXPECT_EQ(t.idles, 1) << "no computer busy any more";
        EXPECT_TRUE(hall._queueStudents.empty());
    }
}

}  // namespace
}  // namespace simtest
