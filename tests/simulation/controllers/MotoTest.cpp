/*
 * Runs a table of cases in which one student arrives at a motorbike course and the first bike is
 * usable or not for one reason at a time. Each case clears the scene, builds the course without
 * instructors, sets up the first bike by hand, and only then sends the rider, because the choice
 * is made within the frames that rider() runs.
 */
#include "RoadCourseFixture.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

class MotoCourse : public RoadCourseTest {
protected:
    // A student in Go2Moto that arrives where it stands (the state gives no destination).
    Student& rider()
    {
        Student& s = person({-20, 0, 0});
        s.SetPos(s.transform().position());
        s.ChangeState(State::Go2Moto);
        frames(2);
        return s;
    }
};

TEST_F(MotoCourse, TheFirstBuiltFreeBikeWithItsInstructorTakesTheRiderElseItChoosesAgain)
{
    struct Case {
        const char* name;
        int level0;
        bool busy0;
        bool instructor0;
        bool second;  // a second bike, with its instructor
        int bike;     // which bike takes the rider; -1 none
    };
    const Case cases[] = {
        {"the first bike", 1, false, true, true, 0},
        {"unbuilt", 0, false, true, true, 1},
        {"busy", 1, true, true, true, 1},
        {"no instructor", 1, false, false, true, 1},
        {"nothing free: another activity", 1, true, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        if (Moto::Instance) scene().destroyImmediate(Moto::Instance->gameObject());
        // With one bike, index 1 would throw in bike(), so it is used only when c.second is set or
        // the case expects bike 1.
        Moto& course = bikeCourse(c.second ? 2 : 1, false);
        Moto_Moto& first = bike(course, 0);
        first.data->Level = c.level0;
        first.data->IsWork = c.busy0;
        if (c.instructor0) coach(first);
        if (c.second) coach(bike(course, 1));
        Student& s = rider();
        if (c.bike < 0) {
            // Which other activity the student picks is left open; only staying with the bikes is
            // ruled out.
            EXPECT_NE(s.curState, State::DoMoto);
            EXPECT_NE(s.curState, State::Go2Moto);
        } else {
            EXPECT_EQ(s.curState, State::DoMoto);
            EXPECT_TRUE(bike(course, static_cast<std::size_t>(c.bike)).data->IsWork);
        }
        EXPECT_TRUE(course._queueStudents.empty()) << "the course keeps no list";
    }
}

}  // namespace
}  // namespace simtest
