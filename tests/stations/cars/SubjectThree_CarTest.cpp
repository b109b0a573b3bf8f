/*
 * Sends exam cars through the gate and round the tour and checks the order and timing of boarding,
 * holding, driving, paying and release. A student who arrives is given a free car or a place in
 * the queue; the car leaves its parking place once coach and student are both in, holds at the
 * gate for the count-down, visits the path points and returns. Completion is announced by message
 * before the car is free again, so the tests watch the message and IsWork separately. The gate is
 * one resource shared by the cars, and the last test works it without a car.
 */
#include "simulation/controllers/RoadCourseFixture.h"

#include "framework/bus/MSG.h"

#include <gtest/gtest.h>

#include <optional>

namespace simtest {
namespace {

bool Near(engine::Vector3 a, engine::Vector3 b, float within = 0.05f) { return engine::Vector3::distance(a, b) <= within; }
// People inside a car are shrunk to zero scale instead of being deactivated, so scale is what
// tells who is in.
bool Hidden(const engine::GameObject& o) { return o.transform().localScale() == engine::Vector3{}; }
// An arm's turn about its own x axis, in (-180, 180].
float Tilt(const engine::GameObject& arm)
{
    const float x = arm.transform().localEulerAngles().x;
    // Angles above 180 are read as negative turns: an arm at 270 gives -90, while one at 90 stays
    // 90.
    return x > 180.f ? x - 360.f : x;
}

class RoadDrive : public RoadCourseTest {
protected:
    RoadDrive()
    {
        heard = &scene().createObject("Heard").addComponent<Recorder>(
            std::vector<std::string>{GF::MVC::MSG::SubjectThreeComplete});
    }
    Recorder* heard = nullptr;
};

TEST_F(RoadDrive, TheCoachAndTheStudentGetInTheCarDrivesTheGateAndTheTourThenPaysAndRaises)
{
    SubjectThree& course = roadCourse(1, 1);
    SubjectThree_Car& c = car(course, 0);
    GF::Staff& coach = *c.OwnStaff();
    GF::Buff pay;
    // This buff raises only the pay, 50 making it 1.5 times; the skill gain below must stay at its
    // plain value.
    pay.Id = 11;
    pay.Value = 50.f;
    coach.SD.Buffs.push_back(pay);
    const engine::Vector3 parking = c.Position();
    Student& s = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    const float gain = s.data.Gain;
    ASSERT_EQ(s.curState, State::DoSubjectThree);
    EXPECT_TRUE(c.data->IsWork);

    // Stops on the first frame in which both are in, when the car must still be standing at its
    // parking place.
    ASSERT_TRUE(until([&] { return Hidden(coach.gameObject()) && Hidden(s.gameObject()); }));
    EXPECT_TRUE(Near(parking, c.Position())) << "nobody drives off before both are in";
    bool atGate = false;
    std::vector<bool> passed(points->Path.size(), false);
    // The car is at each point for a moment only, so a visit is noted when it happens and kept.
    // The path points get a wider tolerance of 0.5, because a moving car may pass one between two
    // frames.
    ASSERT_TRUE(until([&] {
        atGate = atGate || Near(c.Position(), gatePoint);
        for (std::size_t i = 0; i < passed.size(); ++i)
            passed[i] = passed[i] || Near(c.Position(), MapPoint::PositionOf(points->Path, i), 0.5f);
        return !heard->heard.empty();
    }, 120 * 30));
    EXPECT_TRUE(atGate);
    EXPECT_EQ(passed, std::vector<bool>(passed.size(), true));
    // Completed before the car is free again: paid with the coach's buff, raised without one.
    EXPECT_EQ(s.curState, State::SubjectThreeComplete);
    EXPECT_FLOAT_EQ(s.data.Gain - gain, CarPay * 1.5f);
    EXPECT_FLOAT_EQ(s.data.SubjectThreeSpeed, CarSkill);
    EXPECT_FALSE(Hidden(s.gameObject()));
    // The car is back in its place but still counts as working until the coach is out, so it
    // cannot yet take the next student.
    EXPECT_TRUE(c.data->IsWork);
    EXPECT_TRUE(Near(c.Position(), parking));
    EXPECT_NEAR(c.transform().eulerAngles().y, 180.f, 0.01f);

    ASSERT_TRUE(until([&] { return !c.data->IsWork; }, 10 * 30));
    EXPECT_FALSE(Hidden(coach.gameObject()));
    // The car stands turned by 180 degrees, so the coach's offset from it points the opposite way
    // and is subtracted.
    EXPECT_TRUE(Near(coach.transform().position(), parking - c.data->Data->StaffPos(), 0.1f));
    EXPECT_EQ(heard->heard.size(), 1u);
}

TEST_F(RoadDrive, TheGateHoldsACarForItsCountDownAndTheTourTakesItsTimeWhateverLevelAndCoach)
{
    struct Case {
        int level;
        float clipBuff;
    };
    // The second case raises the level and adds a full clip buff; both cases must still give the
    // same two durations.
    for (const Case& k : {Case{1, 0.f}, Case{2, 100.f}}) {
        SCOPED_TRACE(k.level);
        // The first case's students and course have to be gone at once, because the course is
        // reached through a single Instance and a second one is built below.
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        if (SubjectThree::Instance) scene().destroyImmediate(SubjectThree::Instance->gameObject());
        SubjectThree& course = roadCourse(1, 1);
        SubjectThree_Car& c = car(course, 0);
        c.data->Level = k.level;
        GF::Buff speed;
        speed.Id = 7;
        speed.Value = k.clipBuff;
        c.OwnStaff()->SD.Buffs.push_back(speed);
        arrive(points->SubjectThreePos, State::Go2SubjectThree);
        std::optional<float> arrived, left, toured;
        const engine::Vector3 last = MapPoint::PositionOf(points->Path, points->Path.size() - 1);
        // Each time is taken once and only after the one before it. Without that order the drive
        // up to the gate, when the car is also away from it, would pass for having left.
        ASSERT_TRUE(until([&] {
            if (!arrived && Near(c.Position(), gatePoint, 0.01f)) arrived = now();
            if (arrived && !left && !Near(c.Position(), gatePoint, 0.01f)) left = now();
            if (left && !toured && Near(c.Position(), last, 0.01f)) toured = now();
            return toured.has_value();
        }, 120 * 30));
        EXPECT_NEAR(*left - *arrived, CountDown + 0.5f, 0.1f);
        EXPECT_NEAR(*toured - *left, Tour, 0.1f);
    }
}

TEST_F(RoadDrive, OfTwoCarsReadyAtOnceTheSecondWaitsUntilTheEntryArmsClose)
{
    SubjectThree& course = roadCourse(2, 1);
    SubjectThree_Car& first = car(course, 0);
    SubjectThree_Car& second = car(course, 1);
    const engine::Vector3 home0 = first.Position(), home1 = second.Position();
    arrive(points->SubjectThreePos, State::Go2SubjectThree);
    arrive(points->SubjectThreePos, State::Go2SubjectThree);
    ASSERT_TRUE(second.data->IsWork);
    std::optional<float> off0, off1, gate0;
    // The wait ends when the second car moves. The first car's departure and arrival at the gate
    // must have been noted by then, which the assert below makes sure of before the values are
    // read.
    ASSERT_TRUE(until([&] {
        if (!off0 && !Near(first.Position(), home0, 0.01f)) off0 = now();
        if (!off1 && !Near(second.Position(), home1, 0.01f)) off1 = now();
        if (!gate0 && Near(first.Position(), gatePoint, 0.01f)) gate0 = now();
        return off1.has_value();
    }, 120 * 30));
    ASSERT_TRUE(off0 && gate0);
    EXPECT_LT(*off0, *off1);
    // The arms start to close the count-down and 2 s after the first car's arrival; the
    // second car then takes the gate and sets off 1.5 s later.
    EXPECT_NEAR(*off1, *gate0 + CountDown + SubjectThree_Pole::ArmsOpen + SubjectThree_Car::StartWait, 0.15f);
}

TEST_F(RoadDrive, ACarThatBreaksOnTheTourStillCompletesItsStudentThenStandsBrokenForTheMechanic)
{
    prefs().setInt("CarGuide", 1);
    SubjectThree& course = roadCourse(1, 1);
    SubjectThree_Car& c = car(course, 0);
    Student& a = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    // With a single car this student has to queue, and so can show later whether the car takes
    // anyone.
    Student& b = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    ASSERT_TRUE(until([&] { return Near(c.Position(), gatePoint); }, 60 * 30));
    // The breakdown comes while the car is held at the gate, with the whole tour still ahead of
    // it.
    c.ToBreak();
    EXPECT_EQ(course.GetBreakCar(), nullptr) << "still driving";
    ASSERT_TRUE(until([&] { return !heard->heard.empty(); }, 120 * 30));
    EXPECT_EQ(a.curState, State::SubjectThreeComplete);
    EXPECT_FLOAT_EQ(a.data.SubjectThreeSpeed, CarSkill);
    EXPECT_TRUE(c.breakInfo.IsBreak);
    ASSERT_TRUE(until([&] { return !c.data->IsWork; }, 10 * 30));
    // The course reports the car as broken only when it no longer works; at the gate the same call
    // gave null.
    EXPECT_EQ(course.GetBreakCar(), &c);
    // One second in which a whole, free car would have taken the waiting student.
    frames(30);
    EXPECT_EQ(b.curState, State::SubjectThree_QueueUp) << "a broken car takes nobody";
}

TEST_F(RoadDrive, AStudentGoneOnItsWayToTheCarLetsTheCoachOutAndTheCarGoesToTheQueue)
{
    SubjectThree& course = roadCourse(1, 1);
    SubjectThree_Car& c = car(course, 0);
    GF::Staff& coach = *c.OwnStaff();
    Student& a = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    Student& b = arrive(points->SubjectThreePos, State::Go2SubjectThree);
    ASSERT_EQ(slotOf(course, b), 0);
    // A few frames are enough for the first student to set out but not to reach the car.
    frames(3);
    scene().destroy(a.gameObject());
    // The car is given to the student at the head of the queue once the coach has been let out
    // again.
    ASSERT_TRUE(until([&] { return b.curState == State::DoSubjectThree; }, 15 * 30));
    EXPECT_TRUE(c.data->IsWork);
    // Shows that the coach, who had got out, boards again with the new student.
    ASSERT_TRUE(until([&] { return Hidden(coach.gameObject()) && Hidden(b.gameObject()); }, 15 * 30));
}

TEST_F(RoadDrive, TheGateIsFreedTenSecondsAfterACarThatNeverCameOrWhenItsEntryArmsClose)
{
    // No cars are built, so nothing but the calls below takes or frees the gate.
    roadCourse(0, 1);
    engine::GameObject& in = *gate->In.front();
    engine::GameObject& out = *gate->Out.front();
    gate->DoWork();
    EXPECT_TRUE(gate->IsBusy());
    // No car reports its arrival, so the gate's own release timer has to free it.
    ASSERT_TRUE(until([&] { return !gate->IsBusy(); }, 20 * 30));
    const float released = now();

    gate->DoWork();
    // Six seconds stay within the 10 s limit, so the gate is still held when the arrival comes.
    frames(6 * 30);
    EXPECT_FLOAT_EQ(gate->DoOutAnim(), CountDown + 0.5f);
    const float opened = now();
    // 4.5 s more makes 10.5 s since the gate was taken. It would be free by now if the arrival had
    // not stopped the timer.
    frames(5 * 30 - 15);
    EXPECT_TRUE(gate->IsBusy()) << "the release timer was stopped";
    EXPECT_NEAR(Tilt(in), 0.f, 0.01f) << "arms wait for the count-down";
    // One more second takes the wait past the count-down, and the entry arms stand open at -90.
    frames(30);
    EXPECT_NEAR(Tilt(in), -90.f, 0.5f);
    ASSERT_TRUE(until([&] { return !gate->IsBusy(); }, 5 * 30));
    // From the arrival on, the gate is held for the count-down and the time the arms stay open,
    // and it is free as they start to close.
    EXPECT_NEAR(now() - opened, CountDown + SubjectThree_Pole::ArmsOpen, 0.1f);
    EXPECT_GT(now() - released, 10.f);
    frames(30);
    EXPECT_NEAR(Tilt(in), 0.f, 0.5f);

    // The exit arms turn the other way, to +90, and close again by themselves within the 3 s
    // below.
    gate->startRoutine(gate->Back());
    frames(20);
    EXPECT_NEAR(Tilt(out), 90.f, 0.5f);
    frames(3 * 30);
    EXPECT_NEAR(Tilt(out), 0.f, 0.5f);
}

}  // namespace
}  // namespace simtest
