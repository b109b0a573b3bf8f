/*
 * Follows students through rides on the exam bikes and checks seat, timing, pay, skill and injury,
 * and that the bike comes free however the ride ends. A rider is put into the Go2Moto state and
 * takes a free bike; m_student is set once the rider is seated, and IsWork stays true until the
 * bike can be taken again. Injury is random, so a single ride accepts both outcomes and a long
 * series checks the rate. The remaining tests disturb a ride under way, by losing the rider or by
 * replacing the bike's model.
 */
#include "simulation/controllers/RoadCourseFixture.h"

#include "framework/client/MyClient.h"

#include <gtest/gtest.h>

#include <optional>

namespace simtest {
namespace {

class MotoRide : public RoadCourseTest {
protected:
    // The index is static, so it is set for each test instead of depending on what ran before.
    MotoRide() { MyClient::SceneIndex = 1; }

    Student& rider(engine::Vector3 at = {-20, 0, 0})
    {
        Student& s = person(at);
        s.SetPos(s.transform().position());
        s.ChangeState(State::Go2Moto);
        // After two frames a student who found a free bike is already in DoMoto, which the tests
        // check before they wait for the seat.
        frames(2);
        return s;
    }
};

TEST_F(MotoRide, TheRiderSitsOnTheBikeWhileTheInstructorRunsThenGetsOffPaid)
{
    Moto& course = bikeCourse(1);
    Moto_Moto& b = bike(course, 0);
    GF::Staff& instructor = *b.OwnStaff();
    // The two buffs have different sizes so that they cannot be confused: 50 raises the skill gain
    // to 1.5 times and 100 doubles the pay.
    for (auto [id, value] : {std::pair{21, 50.f}, std::pair{25, 100.f}}) {
        GF::Buff buff;
        buff.Id = id;
        buff.Value = value;
        instructor.SD.Buffs.push_back(buff);
    }
    const engine::Vector3 post = instructor.transform().localPosition();
    Student& s = rider();
    ASSERT_EQ(s.curState, State::DoMoto);
    const float gain = s.data.Gain;
    // DoMoto begins before the rider sits, so the ride is timed from the moment the bike holds the
    // student.
    ASSERT_TRUE(until([&] { return b.m_student.get() == &s; }));
    const float seated = now();
    EXPECT_EQ(s.gameObject().parent(), b.objBody.get());
    EXPECT_EQ(s.transform().localPosition(), (engine::Vector3{-3.f, 173.f, -43.f}));
    EXPECT_FALSE(s.objShadow->activeSelf());

    // Out 15 units along -x during the second clip, back during the third.
    float furthest = 0.f;
    // The position is sampled every frame and the smallest offset kept, since the instructor is
    // back at the post by the time the bike is free.
    ASSERT_TRUE(until([&] {
        furthest = std::min(furthest, instructor.transform().localPosition().x - post.x);
        return !b.data->IsWork;
    }, 20 * 30));
    const float freed = now();
    EXPECT_NEAR(furthest, -15.f, 0.01f);
    EXPECT_NEAR(instructor.transform().localPosition().x, post.x, 0.01f);
    EXPECT_NEAR(freed - seated, Moto_Moto::Ride1 + Moto_Moto::Ride2 + Moto_Moto::Ride3, 0.1f);
    EXPECT_EQ(b.m_student.get(), nullptr);
    EXPECT_EQ(s.gameObject().parent(), points->StudentNode.get());
    EXPECT_TRUE(s.objShadow->activeSelf());
    EXPECT_FLOAT_EQ(s.data.Gain - gain, BikePay * 2.f) << "every ride pays, injured or not";
    // One ride in about twenty ends in an injury, which cancels the skill gain but not the pay, so
    // either outcome is accepted here.
    if (s.isIll)
        EXPECT_FLOAT_EQ(s.data.SubjectTwoSpeed, 0.f);
    else
        EXPECT_FLOAT_EQ(s.data.SubjectTwoSpeed, BikeSkill * 1.5f);
    // The bike is free while the student is still getting off.
    EXPECT_EQ(s.curState, State::DoMoto);
    ASSERT_TRUE(until([&] { return s.curState != State::DoMoto; }, 3 * 30));
    EXPECT_NEAR(now() - freed, Moto_Moto::GetOff, 0.1f);
}

TEST_F(MotoRide, AboutOneRideInTwentyInjuresItsRiderWhoThenLimpsToTheInfirmary)
{
    Moto& course = bikeCourse(4);
    int rides = 0, injured = 0;
    // Four bikes are ridden at once, so 200 rides take 50 rounds.
    while (rides < 200) {
        std::vector<engine::Ref<Student>> riders;
        for (int i = 0; i < 4; ++i) riders.emplace_back(&rider({-20.f, 0, 10.f + 8.f * i}));
        for (const auto& r : riders) ASSERT_EQ(r->curState, State::DoMoto);
        ASSERT_TRUE(until([&] {
            for (const auto& r : riders)
                if (r->curState == State::DoMoto) return false;
            return true;
        }, 20 * 30));
        for (const auto& r : riders) {
            ++rides;
            if (!r->isIll) {
                EXPECT_GT(r->data.SubjectTwoSpeed, 0.f);
                continue;
            }
            ++injured;
            EXPECT_FLOAT_EQ(r->data.SubjectTwoSpeed, 0.f);
            EXPECT_EQ(r->curState, State::Go2Medical);
            EXPECT_TRUE(r->emoji->objIll->activeSelf());
        }
        // The round is removed at once, so that no limping or waiting student is left when the
        // next four set out.
        for (const auto& r : riders) scene().destroyImmediate(r->gameObject());
    }
    // 200 rides at one in twenty give 10 injuries on average. The band from 2 to 22 is wide enough
    // that chance alone rarely fails the test, yet it catches a rate of zero or one several times
    // too high.
    EXPECT_GE(injured, 2);
    EXPECT_LE(injured, 22);
    for (std::size_t i = 0; i < course.moto.size(); ++i) EXPECT_FALSE(bike(course, i).data->IsWork);
}

TEST_F(MotoRide, ARiderGoneOrSentAwayDuringTheRideFreesTheBike)
{
    Moto& course = bikeCourse(1);
    Moto_Moto& b = bike(course, 0);
    // The bike has to notice both a rider whose object is gone and one who still exists but has
    // been given another state.
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "sent out of the school");
        Student& s = rider();
        // The reference turns empty when the student is destroyed, so the checks on a surviving
        // rider below are skipped in that case.
        const engine::Ref<Student> ref(&s);
        ASSERT_TRUE(until([&] { return b.m_student.get() == &s; }));
        // One second in, so the ride is well under way when it is broken off.
        frames(30);
        if (destroyed)
            scene().destroy(s.gameObject());
        else
            s.ChangeState(State::Graduate);
        ASSERT_TRUE(until([&] { return !b.data->IsWork; }, 15 * 30));
        EXPECT_EQ(b.m_student.get(), nullptr);
        if (ref) {
            EXPECT_EQ(ref->gameObject().parent(), points->StudentNode.get()) << "off the bike";
            // A student has scale 0.01 under StudentNode and 1 on the bike, so leaving the seat
            // has to restore the scale along with the parent.
            EXPECT_EQ(ref->transform().localScale(), (engine::Vector3{0.01f, 0.01f, 0.01f}));
            scene().destroyImmediate(ref->gameObject());
        }
        Student& next = rider();
        EXPECT_EQ(next.curState, State::DoMoto) << "the next rider gets the bike";
        ASSERT_TRUE(until([&] { return next.curState != State::DoMoto; }, 20 * 30));
        scene().destroyImmediate(next.gameObject());
    }
}

TEST_F(MotoRide, ALevelUpDuringARideKeepsTheRiderSeatedOnTheNewModel)
{
    Moto& course = bikeCourse(1);
    Moto_Moto& b = bike(course, 0);
    Student& s = rider();
    ASSERT_TRUE(until([&] { return b.m_student.get() == &s; }));
    // The seat belongs to the model about to be destroyed. Moving the rider to the bike's own
    // object first keeps the student from going with it.
    b.LevelUpBefroe();
    EXPECT_EQ(s.gameObject().parent(), &b.gameObject());
    // Kept before ObjCur is redirected, as the old model could not be reached through it
    // afterwards.
    engine::GameObject* old = b.data->ObjCur.get();
    engine::GameObject& model = scene().createObject("lv2", &b.gameObject());
    engine::GameObject& frame = scene().createObject("motuocheguge001", &model);
    engine::GameObject& seat = scene().createObject("motuocheguge003", &frame);
    b.data->ObjCur = &model;
    scene().destroyImmediate(*old);
    b.LevelUp();
    // LevelUp looks up the seat again in the new model, by the same names as the two objects made
    // above, and puts the rider back with the same offset and scale.
    EXPECT_EQ(b.objBody.get(), &seat);
    EXPECT_EQ(s.gameObject().parent(), &seat);
    EXPECT_EQ(s.transform().localPosition(), (engine::Vector3{-3.f, 173.f, -43.f}));
    EXPECT_EQ(s.transform().localScale(), (engine::Vector3{1.f, 1.f, 1.f}));
    ASSERT_TRUE(until([&] { return s.curState != State::DoMoto; }, 20 * 30));
}

}  // namespace
}  // namespace simtest
