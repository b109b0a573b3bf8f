/*
 * Runs the closed-course station through whole drives: a student arrives, a car takes them round
 * road A, and the tests check the states, payment and bus notifications that result. A listener
 * placed in the scene notes what the bus sends and when, so the tests can judge the drive from
 * outside the car. Each test builds its course first, then brings in a student with `arrive`, then
 * steps frames until a state is reached. Between those steps some tests change a car directly, by
 * breaking it, levelling it up or moving it to another stage.
 */
#include "simulation/controllers/ClosedCourseFixture.h"

#include "engine/time/Time.h"
#include "framework/bus/MSG.h"

#include <gtest/gtest.h>

#include <map>

namespace simtest {
namespace {

// The game time at which each road notification was last heard.
class CourseEars : public GF::MVC::ComponentEx {
public:
    // B11 and C11 are included so that a car entering the wrong road shows up in `heard`, where
    // the exact comparison in the first test would fail.
    std::vector<std::string> ListNotificationInterests() override
    {
        using M = GF::MVC::MSG;
        return {M::A11, M::A12, M::A13, M::A14, M::B11, M::C11, M::HasRoad, M::SubjectTwoComplete};
    }
    void HandleNotification(GF::MVC::INotification& n) override
    {
        // `heard` keeps order and repeats, while `at` holds just the latest time for a name, so a
        // later drive overwrites the times of an earlier one.
        heard.push_back(n.Name());
        at[n.Name()] = engine::Engine::current().time().time();
    }
    std::vector<std::string> heard;
    std::map<std::string, float> at;
};

class ClosedCourseCar : public ClosedCourseTest {
protected:
    ClosedCourseCar() { ears = &scene().createObject("ears").addComponent<CourseEars>(); }

    // A student in the car still exists but is scaled to exactly zero, so the scale tells whether
    // they are inside.
    static bool Hidden(const Student& s) { return s.transform().localScale().x == 0.f; }

    CourseEars* ears = nullptr;
};

TEST_F(ClosedCourseCar, ADriveRunsTheCourseOnGameTimeThenPaysTeachesAndReports)
{
    struct Case {
        const char* name;
        int level;
        // In the case with a coach, the three buffs together take the level 1 figures from 1 to
        // 1.5 for the clip, 30 to 60 for pay and 10 to 15 for skill.
        std::vector<std::pair<int, float>> coachBuffs;  // none: no coach
        float clipSpeed;
        float pay;
        float skill;
    };
    const std::vector<Case> cases = {
        {"level 1, no coach", 1, {}, 1.f, 30.f, 10.f},
        {"level 1, a coach speeding up by half, doubling pay", 1, {{6, 50.f}, {12, 100.f}, {2, 50.f}}, 1.5f, 60.f, 15.f},
        {"level 3, no coach", 3, {}, 1.5f, 75.f, 22.f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The loop reads `cars[0]` as the car of the course built just below, so entries from the
        // previous case must go first.
        cars.clear();
        ears->heard.clear();
        SubjectTwo& c = course(1);
        cars[0]->data->Level = k.level;
        if (!k.coachBuffs.empty()) coach(*roads[0], k.coachBuffs);
        // Doubling the time scale shortens the wait in frames but leaves the expected gaps alone,
        // because the listener notes game time.
        engine->time().setTimeScale(2.f);
        Student& s = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
        EXPECT_EQ(s.curState, State::DoSubjectTwo);
        EXPECT_EQ(cars[0]->curState, CarState::A1);
        EXPECT_FLOAT_EQ(cars[0]->animSpeed, k.clipSpeed);
        // The driving speed follows the level alone: 7.5 at level 1 and 10.5 at level 3. The coach
        // case also expects 7.5, although its clip runs at 1.5.
        EXPECT_FLOAT_EQ(cars[0]->DriveSpeed(), (k.level - 1) * 1.5f + 7.5f);
        ASSERT_TRUE(until([&] { return Hidden(s); }, 900)) << "the student gets in";
        ASSERT_TRUE(until([&] { return s.curState == State::SubjectTwoComplete; }, 4000));

        // This is the whole list at the moment the student's state changes. The completion
        // notification is not in it yet; it is looked for after two more frames.
        EXPECT_EQ(ears->heard, (std::vector<std::string>{"MSG_A11", "MSG_A12", "MSG_A13", "MSG_A14", "MSG_HasRoad"}));
        const float tolerance = 0.1f;
        // The clip's length is divided by its speed: 13.833 s at speed 1 becomes about 9.22 s at
        // 1.5, and the next two gaps shrink to about 3.31 s and 8.51 s.
        EXPECT_NEAR(ears->at["MSG_A12"] - ears->at["MSG_A11"], 13.833f / k.clipSpeed, tolerance);
        EXPECT_NEAR(ears->at["MSG_A13"] - ears->at["MSG_A12"], 4.967f / k.clipSpeed, tolerance);
        EXPECT_NEAR(ears->at["MSG_A14"] - ears->at["MSG_A13"], 12.767f / k.clipSpeed, tolerance);
        EXPECT_NEAR(ears->at["MSG_HasRoad"], ears->at["MSG_A14"], tolerance) << "the stage ahead is free";
        EXPECT_FLOAT_EQ(s.data.Gain, k.pay);
        EXPECT_FLOAT_EQ(s.data.SubjectTwoSpeed, k.skill);
        EXPECT_FALSE(Hidden(s));
        EXPECT_FALSE(cars[0]->data->IsWork);
        EXPECT_EQ(cars[0]->curState, CarState::Parking);
        EXPECT_LT((cars[0]->transform().position() - cars[0]->startPos).length(), 0.001f) << "back on its spot";
        frames(2);
        EXPECT_EQ(ears->heard.back(), "MSG_SubjectTwoComplete");
        EXPECT_FALSE(c.IsListed(s));

        // The next case builds its course in the same scene, so this course and its student are
        // removed, and a frame is run, before the loop goes on.
        engine->time().setTimeScale(1.f);
        scene().destroy(c.gameObject());
        scene().destroy(s.gameObject());
        frames(1);
    }
}

TEST_F(ClosedCourseCar, ACarWaitsAtItsRoadsStartWhileAnotherCarHoldsTheCourse)
{
    course(4);
    // The cars at B1 and C1 occupy the starts of the other two roads, which leaves road A for the
    // first car. The one at A2 then blocks it right after its start.
    stages({CarState::Parking, CarState::A2, CarState::B1, CarState::C1});
    Student& s = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
    ASSERT_EQ(cars[0]->curState, CarState::A1) << "road A's first stage is free";
    engine->time().setTimeScale(2.f);
    // The student is already inside, yet 600 frames pass without a notification, so the wait comes
    // before the drive and not before boarding.
    frames(600);
    EXPECT_TRUE(Hidden(s));
    EXPECT_EQ(cars[0]->curState, CarState::A1);
    EXPECT_TRUE(ears->heard.empty());

    // The test moves the car ahead by hand. Leaving A2 frees that stage, and the waiting car must
    // claim it within two frames.
    cars[1]->curState = CarState::A3;
    frames(2);
    EXPECT_EQ(cars[0]->curState, CarState::A2);
    ASSERT_TRUE(until([&] { return !ears->heard.empty(); }));
    EXPECT_EQ(ears->heard.front(), "MSG_A11");
    // At the end of the course it waits again while the car ahead is on its final segment.
    ASSERT_TRUE(until([&] { return ears->heard.back() == "MSG_A14"; }, 1000));
    frames(60);
    EXPECT_EQ(cars[0]->curState, CarState::A2);
    cars[1]->curState = CarState::A4;
    frames(2);
    EXPECT_EQ(cars[0]->curState, CarState::A3);
    EXPECT_EQ(ears->heard.back(), "MSG_HasRoad");
}

TEST_F(ClosedCourseCar, ACarBrokenDuringADriveStillServesItsStudentAndThenStandsBroken)
{
    SubjectTwo& c = course(1, 1);
    engine->time().setTimeScale(2.f);
    Student& s = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
    ASSERT_TRUE(until([&] { return cars[0]->curState == CarState::A2; }, 900));
    // The break comes while the car is at A2. The drive must still finish and pay the usual 30 of
    // level 1, and the car gives up its work only afterwards.
    cars[0]->ToBreak();
    EXPECT_TRUE(cars[0]->data->IsWork) << "the drive goes on";
    // This student arrives while the car is busy. They must still be queuing once the drive has
    // ended, which shows that the break, not the drive, keeps them waiting.
    Student& next = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
    ASSERT_TRUE(until([&] { return s.curState == State::SubjectTwoComplete; }, 4000));
    EXPECT_FLOAT_EQ(s.data.Gain, 30.f);
    EXPECT_TRUE(cars[0]->breakInfo.IsBreak);
    EXPECT_FALSE(cars[0]->data->IsWork);
    frames(2);
    EXPECT_EQ(next.curState, State::SubjectTwo_QueueUp) << "a broken car takes nobody";
    EXPECT_TRUE(c.IsListed(next));
}

TEST_F(ClosedCourseCar, ALevelUpDuringADriveKeepsTheDriveAndMovesTheSmokeOntoTheNewBody)
{
    course(1);
    engine->time().setTimeScale(2.f);
    Student& s = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
    ASSERT_TRUE(until([&] { return cars[0]->curState == CarState::A2; }, 900));
    ASSERT_TRUE(cars[0]->objEffect);
    // Levelling up replaces the model under a moving car, so `objBody` and the smoke's parent must
    // both point into the new model one frame later.
    cars[0]->data->LevelUp();
    frames(1);
    EXPECT_EQ(cars[0]->data->Level, 2);
    ASSERT_TRUE(cars[0]->objBody);
    EXPECT_EQ(cars[0]->objBody->parent(), cars[0]->data->ObjCur.get()) << "the body of the new model";
    ASSERT_TRUE(cars[0]->objEffect);
    EXPECT_EQ(cars[0]->objEffect->parent(), cars[0]->objBody.get());
    ASSERT_TRUE(until([&] { return s.curState == State::SubjectTwoComplete; }, 4000));
    EXPECT_FLOAT_EQ(s.data.Gain, 48.f) << "paid at the level it ends the drive with";
    EXPECT_FALSE(cars[0]->objEffect) << "the smoke goes with the drive";
}

TEST_F(ClosedCourseCar, AStudentGoneBeforeGettingInLeavesTheCarAndItsRoadFree)
{
    SubjectTwo& c = course(1);
    Student& s = arrive(points->SubjectTwoPos, State::Go2SubjectTwo);
    ASSERT_TRUE(cars[0]->data->IsWork);
    // The car is already reserved for this student, so removing them must release both the car and
    // the road stage it holds.
    scene().destroy(s.gameObject());
    frames(3);
    EXPECT_FALSE(cars[0]->data->IsWork);
    EXPECT_EQ(cars[0]->curState, CarState::Parking);
    // `GetPath` reports the chosen road through its argument. Starting from C means that a result
    // of A can only come from the call.
    RoadType road = RoadType::C;
    EXPECT_EQ(c.GetPath(road), &points->APathPos);
    EXPECT_EQ(road, RoadType::A);
}

}  // namespace
}  // namespace simtest
