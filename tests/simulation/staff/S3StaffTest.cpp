/*
 * Walks one staff member along a route of two way-points and samples his place and clip at chosen
 * times. The fixture puts him at the origin and builds the route; DoWork then starts the patrol
 * from there and PlayIdleAnim ends it. Since times add up over a test, each run call continues
 * from where the one before stopped.
 */
#include "simulation/controllers/GroundFixture.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

class S3StaffTest : public GroundTest {
protected:
    S3StaffTest()
    {
        equipment = &scene().createObject("Cabinet");
        for (engine::Vector3 p : {engine::Vector3{10, 0, 0}, engine::Vector3{10, 0, 10}}) {
            engine::GameObject& o = scene().createObject("p", equipment);
            o.transform().setPosition(p);
            route.emplace_back(&o);
        }
        staff = &coach(*equipment, {0, 0, 0});
        frames(1);
    }

    // Runs `seconds` of game time.
    void run(double seconds)
    {
        // The small margin in the loop below keeps rounding in the summed frame times from adding
        // an extra frame.
        const double end = engine->time().time() + seconds;
        while (engine->time().time() < end - 1e-6) engine->tick();
    }

    engine::Vector3 at() const { return staff->transform().position(); }
    std::string clip() const { return staff->m_Anim->currentClip(); }

    engine::GameObject* equipment = nullptr;
    std::vector<engine::Ref<engine::GameObject>> route;
    S3Staff* staff = nullptr;
};

// The route is 20 units in 10 s, so 0.2 allows about a tenth of a second of timing error.
bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).length() < 0.2f; }

// born, P0, P1 in 10 s; a gesture of 3.267 s; P1, P0, born in 10 s; a gesture; and again.
TEST_F(S3StaffTest, PatrolWalksTheRouteOutAndBackInTenSecondsEach)
{
    const engine::Vector3 born{0, 0, 0}, p0{10, 0, 0}, p1{10, 0, 10};
    staff->DoWork(&route);
    EXPECT_EQ(clip(), "walk");
    run(5.0);
    EXPECT_TRUE(Near(at(), p0)) << "halfway along a route of two equal legs";
    run(5.05);
    EXPECT_TRUE(Near(at(), p1));
    // Any of three gestures may play, so the test accepts each of them.
    const std::string gesture = clip();
    EXPECT_TRUE(gesture == "teach" || gesture == "command1" || gesture == "command2") << gesture;
    run(3.267);
    EXPECT_EQ(clip(), "walk");
    run(10.05);
    EXPECT_TRUE(Near(at(), born));
    run(3.267 + 10.05);
    EXPECT_TRUE(Near(at(), p1)) << "the patrol repeats";
    // A second call while patrolling changes nothing.
    staff->DoWork(&route);
    EXPECT_TRUE(Near(at(), p1));
}

TEST_F(S3StaffTest, IdleWalksHomeAndANewLessonDuringTheWalkIsTaken)
{
    staff->DoWork(&route);
    run(10.05);
    // The work flag drops at once, before he is home, and so a new lesson can be taken on the way.
    staff->PlayIdleAnim();
    EXPECT_FALSE(staff->_isWork);
    run(5.0);
    staff->DoWork(&route);
    EXPECT_TRUE(staff->_isWork) << "taken during the walk home";
    staff->PlayIdleAnim();
    run(10.05);
    EXPECT_TRUE(Near(at(), engine::Vector3{0, 0, 0}));
    EXPECT_EQ(clip(), "idle1");
}

TEST_F(S3StaffTest, NoWayPointsTeachesInPlace)
{
    using Route = std::vector<engine::Ref<engine::GameObject>>;
    const Route empty;
    // A null route and an empty one must act alike; the same staff member serves both, so idling
    // has to leave him ready for the next DoWork.
    for (const Route* none : {static_cast<const Route*>(nullptr), &empty}) {
        staff->DoWork(none);
        run(2.0);
        EXPECT_EQ(clip(), "teach");
        EXPECT_TRUE(Near(at(), engine::Vector3{0, 0, 0}));
        staff->PlayIdleAnim();
        // He never left his place, so idle1 starts at once with no walk home.
        EXPECT_EQ(clip(), "idle1");
        EXPECT_FALSE(staff->_isWork);
    }
}

}  // namespace
}  // namespace simtest
