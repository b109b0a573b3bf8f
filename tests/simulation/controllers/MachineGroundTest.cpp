/*
 * Checks how the machine grounds share out their machines and queue slots, and how a lesson runs
 * from start to report. Grounds are built by the shared fixture, students are sent to the entrance
 * in the ground's going state, and the tests read the result from machine flags, slots and student
 * states. The arrivals list gives students their numbers in the text summary, so it has to follow
 * the order in which they came. Rounds that build a new ground first remove the old students and
 * ground.
 */
#include "GroundFixture.h"

#include "framework/bus/MSG.h"
#include "simulation/controllers/S3WJJ.h"
#include "simulation/controllers/S3YLJ.h"
#include "simulation/controllers/S3ZTC.h"
#include "simulation/controllers/S3ZZJ.h"
#include "stations/grounds/Wajueji_Wajueji.h"
#include "stations/grounds/Yaluji_Yaluji.h"
#include "stations/grounds/Zhangtuche_ZhangtuChe.h"
#include "stations/grounds/Zhangzaiji_Zhuangzaiji.h"

#include <gtest/gtest.h>

#include <sstream>

namespace simtest {
namespace {

class MachineGroundTest : public GroundTest {
protected:
    // Busy flag per machine, slot occupants by arrival number, and each arrival's state:
    // D doing a lesson, Q waiting (or on its way to a slot), O gone to do something else.
    std::string summary(const FacilityController& g, const std::vector<Station*>& machines) const
    {
        std::ostringstream out;
        out << "busy=";
        for (const Station* m : machines) out << (m->data->IsWork ? 1 : 0);
        out << " slots=";
        for (const auto& slot : g.data->QueueUpData) {
            // Minus one stands for an empty slot, or one held by a student outside the arrivals
            // list, and prints as "-". Slot numbers are written without separators, so the text is
            // clear only for arrivals 0 to 9.
            int who = -1;
            // The slot is tested first so that an empty one cannot match an arrival whose
            // reference has become null.
            for (std::size_t i = 0; i < arrivals.size(); ++i)
                if (slot.student && arrivals[i].get() == slot.student.get()) who = static_cast<int>(i);
            out << (who < 0 ? std::string("-") : std::to_string(who));
        }
        out << " ";
        for (const auto& a : arrivals) {
            // Each arrival is dereferenced here, so none may have been destroyed when the summary
            // is taken.
            const State s = a->curState;
            // Only the road roller states are known here; a student learning or waiting at another
            // kind of ground would show as O.
            out << (s == State::DoYLJ ? 'D' : s == State::YLJ_QueueUp || s == State::Go2YLJ ? 'Q' : 'O');
        }
        return out.str();
    }

    std::vector<engine::Ref<Student>> arrivals;
};

TEST_F(MachineGroundTest, FirstBuiltFreeMachineElseTheQueueElseSomethingElse)
{
    struct Case {
        std::vector<int> levels;
        int arrivals;
        const char* expected;
    };
    // In the case of five arrivals, 0 and 1 take the machines, 2 and 3 the two slots, and 4 finds
    // neither and turns to something else. With both machines at level 0 the students still queue,
    // so an unbuilt machine does not close the ground.
    for (const Case& c : {Case{{1, 1}, 1, "busy=10 slots=-- D"},  // the second machine stays free
                          Case{{0, 1}, 1, "busy=01 slots=-- D"},
                          Case{{1, 1}, 3, "busy=11 slots=2- DDQ"},
                          Case{{1, 1}, 5, "busy=11 slots=23 DDQQO"},
                          Case{{0, 0}, 2, "busy=00 slots=01 QQ"}}) {
        SCOPED_TRACE(c.expected);
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        // The first round has no ground yet, hence the test of Instance.
        if (S3YLJ::Instance) scene().destroyImmediate(S3YLJ::Instance->gameObject());
        // The old entries point to students just destroyed, and the numbering must start at 0
        // again for this round.
        arrivals.clear();
        S3YLJ& g = machineGround<S3YLJ, Yaluji_Yaluji>(points->RoadRollerPos, "M3yalujichangdi", 2, 2, false);
        // Levels are set once the ground has started and before anyone arrives, so the choice of
        // machine has to use the current level.
        for (std::size_t i = 0; i < c.levels.size(); ++i) g._yalujis[i]->data->Level = c.levels[i];
        for (int i = 0; i < c.arrivals; ++i) arrivals.emplace_back(&arrive(points->RoadRollerPos, State::Go2YLJ));
        frames(2);
        EXPECT_EQ(summary(g, {g._yalujis[0].get(), g._yalujis[1].get()}), c.expected);
    }
}

// Each ground queues in its own state, facing its own way.
TEST_F(MachineGroundTest, QueueStateAndFacingPerGround)
{
    struct Case {
        const char* name;
        State going;
        State queue;
        // Degrees about the vertical axis, compared once the student is in the queue state.
        float yaw;
    };
    for (const Case& c : {Case{"yaluji", State::Go2YLJ, State::YLJ_QueueUp, 90.f},
                          Case{"wajueji", State::Go2WJJ, State::WJJ_QueueUp, 180.f},
                          Case{"zhatuche", State::Go2ZTC, State::ZTC_QueueUp, 0.f},
                          Case{"zhuangzaiji", State::Go2ZZJ, State::ZZJ_QueueUp, 0.f},
                          Case{"shicao", State::Go2SC, State::SC_QueueUp, 180.f}}) {
        SCOPED_TRACE(c.name);
        MapPoint::Points* array = nullptr;
        FacilityController* g = nullptr;
        const std::string n = c.name;
        if (n == "yaluji") {
            // The assignment inside the argument also keeps the array for later: the student must
            // arrive at the same points that the ground was built over.
            g = &machineGround<S3YLJ, Yaluji_Yaluji>(*(array = &points->RoadRollerPos), "M3yalujichangdi", 1, 1, false);
        } else if (n == "wajueji") {
            g = &machineGround<S3WJJ, Wajueji_Wajueji>(*(array = &points->GarbPos), "M3wajuejichangdi", 1, 1, false);
        } else if (n == "zhatuche") {
            g = &machineGround<S3ZTC, Zhangtuche_ZhangtuChe>(*(array = &points->SlagCarPos), "M3zhatuchechangdi", 1, 1,
                                                             false);
        } else if (n == "zhuangzaiji") {
            g = &machineGround<S3ZZJ, Zhangzaiji_Zhuangzaiji>(*(array = &points->LoaderCarPos),
                                                              "M3zhuangzaijichangdi", 1, 1, false);
        } else {
            // Four cars give one of each car type, as the fixture assigns types by index modulo
            // four.
            g = &practiceGround(4, 1);
            array = &points->PlayGroundPos;
        }
        // Taking everything but the cabinet down to level 0 leaves no machine to use, so the
        // student has to take the single queue place.
        for (auto* e : g->gameObject().getComponentsInChildren<GF::Equipment>(true))
            if (!e->gameObject().getComponent<S3_Gongjugui>()) e->Level = 0;
        Student& s = arrive(*array, c.going);
        ASSERT_TRUE(until([&] { return s.curState == c.queue; }));
        EXPECT_NEAR(s.transform().eulerAngles().y, c.yaw, 0.01f);
        // The next round builds another ground in the same scene, so both the student and this
        // ground go at once.
        scene().destroyImmediate(s.gameObject());
        scene().destroyImmediate(g->gameObject());
    }
}

// A lesson: the student vanishes into the machine, the coach patrols, and after the buffed time
// the student comes out with the plain skill and the buffed gain; the queue moves up and the
// coach goes home once no machine works.
TEST_F(MachineGroundTest, LessonEndsWithSkillGainReportAndTheNextStudent)
{
    // The recorder is in place before the first lesson, so it can count the completion reports
    // from the start.
    Recorder& heard = scene().createObject("heard").addComponent<Recorder>(
        std::vector<std::string>{GF::MVC::MSG::YLJComplete});
    S3YLJ& g = machineGround<S3YLJ, Yaluji_Yaluji>(points->RoadRollerPos, "M3yalujichangdi", 1, 2, true);
    S3Staff& staff = *g._gongjugui[0]->gameObject().getComponentInChildren<S3Staff>();
    // Time buff 50 % (6 s -> 3 s), gain buff 100 % (8 -> 16); the skill takes no buff.
    for (auto [id, value] : {std::pair{44, 50.f}, std::pair{48, 100.f}, std::pair{14, 100.f}}) {
        GF::Buff b;
        b.Id = id;
        b.Value = value;
        staff.SD.Buffs.push_back(b);
    }
    Student& first = arrive(points->RoadRollerPos, State::Go2YLJ);
    Student& second = arrive(points->RoadRollerPos, State::Go2YLJ);
    // Vanishing into the machine marks the start of the lesson, so the walk to it is left out of
    // the measured time.
    ASSERT_TRUE(until([&] { return !first.gameObject().activeSelf(); }));
    EXPECT_TRUE(staff._isWork);
    const double start = engine->time().time();
    ASSERT_TRUE(until([&] { return first.curState == State::YLJComplete; }, 300));
    EXPECT_NEAR(engine->time().time() - start, 3.0, 0.1);
    EXPECT_TRUE(first.gameObject().activeSelf());
    // A buffed skill would read 16 here, because the buff with id 14 is 100 %. The plain 8 shows
    // that it was left out, while the gain did double from 8 to 16.
    EXPECT_FLOAT_EQ(first.data.SubjectOneSpeed, 8.f);
    EXPECT_FLOAT_EQ(first.data.Gain, 16.f);
    // Exactly one report so far: the second student has only just begun its lesson.
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(second.curState, State::DoYLJ) << "the waiting student takes the machine in the report";
    EXPECT_FALSE(g.IsListed(first));
    // Hidden inside, the student's routines stopped; out again it goes on getting hungry.
    const float fed = first.data.Repletion;
    ASSERT_TRUE(until([&] { return second.curState == State::YLJComplete; }, 300));
    // Nobody is left in the queue after the second student, so the machine stays idle and the
    // coach is released.
    EXPECT_FALSE(staff._isWork) << "no machine works: the coach walks home";
    frames(200);
    // The value was read after the first student came out, so routines that had stayed stopped
    // would leave it unchanged.
    EXPECT_LT(first.data.Repletion, fed);
}

}  // namespace
}  // namespace simtest
