/*
 * Drives one closed-course coach with named notifications and checks after each whether he reacts.
 * The tests reach each coach through his road object, and each notification goes through the
 * global facade, so coaches of the other roads could hear it too.
 */
#include "simulation/controllers/ClosedCourseFixture.h"

#include "framework/bus/Facade.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

class RoadCoach : public ClosedCourseTest {
protected:
    static void Send(const char* name) { GF::MVC::Facade::getInstance()->SendNotification(name); }
    static float Distance(engine::Vector3 a, engine::Vector3 b) { return (a - b).length(); }
};

TEST_F(RoadCoach, EachRoadGivesItsCoachItsNumberWhenHeIsPlacedOnIt)
{
    course(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(coach(*roads[static_cast<std::size_t>(i)]).roadIndex, i + 1);
}

TEST_F(RoadCoach, HeActsOutOnlyTheExercisesOfHisOwnRoad)
{
    course(1);
    // Index 1 is the road numbered 2, and of the names sent below only those with B move him.
    Cocah4Two& b = coach(*roads[1]);
    frames(1);
    const engine::Vector3 born = b.transform().position();
    ASSERT_EQ(b.m_Anim->currentClip(), "idle1");

    struct Step {
        const char* name;
        const char* clip;  // right after the notification
        engine::Vector3 at;  // where he stands once a run is over
    };
    const engine::Vector3 course = born + engine::Vector3{17.f, 0.f, -3.f};
    // Order matters: each row starts where the last one left him, so MSG_A14 finds command1 still
    // playing and MSG_B14 runs back from the spot MSG_B12 reached.
    const std::vector<Step> steps = {
        {"MSG_A12", "idle1", born},      {"MSG_C11", "idle1", born},       {"MSG_B11", "command1", born},
        {"MSG_A14", "command1", born},   {"MSG_B12", "run", course},       {"MSG_C14", "idle1", course},
        {"MSG_B13", "command2", course}, {"MSG_B14", "run", born},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Send(step.name);
        EXPECT_EQ(b.m_Anim->currentClip(), step.clip);
        frames(40);  // past the 1 s run
        EXPECT_LT(Distance(b.transform().position(), step.at), 0.01f);
        // Only a run falls back to idle1 by itself; a command clip stays until another
        // notification replaces it.
        if (std::string(step.clip) == "run") {
            EXPECT_EQ(b.m_Anim->currentClip(), "idle1");
            EXPECT_NEAR(b.transform().localEulerAngles().y, 150.f, 0.01f);
        }
    }
}

}  // namespace
}  // namespace simtest
