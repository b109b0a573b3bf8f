/*
 * Checks how the registration office places arriving students: on a desk, a bench seat, a queue
 * slot, or nowhere. Most tests build a small office with office(desks, benches, queue places),
 * send students through admit(), and compare the result with the one-line text that summary()
 * makes. Arrival order matters, since a student's index in arrivals is its name in that text. Two
 * tests skip the arrival and call the bench directly. Tests that change the static map index put
 * it back to 0 at the end.
 */
#include "ControllerFixture.h"

#include "framework/bus/Facade.h"
#include "framework/client/MyClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace simtest {
namespace {

class Office : public ControllerTest {
protected:
    // Desk occupants, bench seats and queue slots, by arrival number ("-" for none).
    std::string summary(const Registration& r) const
    {
        // The null check comes first so that an empty place gives "-" even when a destroyed
        // arrival has left a null reference in the list.
        auto nameOf = [this](const Student* s) {
            for (std::size_t i = 0; i < arrivals.size(); ++i)
                if (s && arrivals[i].get() == s) return std::to_string(i);
            return std::string("-");
        };
        std::ostringstream out;
        // The expected strings must match this layout exactly: seats are joined by commas, groups
        // by one space, and npc comes last with no space after it. One bench with student 2 in the
        // first seat and student 1 in the second reads "chair0=2,1 ".
        for (std::size_t c = 0; c < r._chairs.size(); ++c) {
            out << "chair" << c << "=";
            for (std::size_t k = 0; k < r._chairs[c]->_dicStudent.Size(); ++k)
                out << (k ? "," : "") << nameOf(r._chairs[c]->_dicStudent[k].second.get());
            out << " ";
        }
        for (std::size_t i = 0; i < r.data->QueueUpData.size(); ++i)
            out << "slot" << i << "=" << nameOf(r.data->QueueUpData[i].student.get()) << " ";
        out << "npc=";
        bool any = false;
        for (std::size_t i = 0; i < arrivals.size(); ++i)
            if (arrivals[i] && arrivals[i]->curState == State::Npc) {
                out << (any ? "," : "") << i;
                any = true;
            }
        if (!any) out << "-";
        return out.str();
    }

    Student& admit()
    {
        // The student is counted in before it arrives. The office takes a turned-away one off
        // again, which is why six admissions raise the count by only five in the table test.
        manager->SetFakeStudentCount(1);
        Student& s = arrive(points->RegistrationPos, State::Go2Registr);
        arrivals.emplace_back(&s);
        return s;
    }

    std::vector<engine::Ref<Student>> arrivals;
};

TEST_F(Office, ArrivalsFillTheBenchThenTheQueueThenBecomePassersBy)
{
    struct Case {
        int arrivals;
        const char* expected;
        int admitted;
    };
    // No receptionist: the desk takes nobody. One bench of two seats, three queue places.
    for (const Case& c : {Case{1, "chair0=0,- slot0=- slot1=- slot2=- npc=-", 1},
                          Case{2, "chair0=0,1 slot0=- slot1=- slot2=- npc=-", 2},
                          Case{6, "chair0=0,1 slot0=2 slot1=3 slot2=4 npc=5", 5}}) {
        SCOPED_TRACE(c.arrivals);
        for (Student* old : scene().findObjectsOfType<Student>(true)) scene().destroyImmediate(old->gameObject());
        if (Registration::Instance) scene().destroyImmediate(Registration::Instance->gameObject());
        arrivals.clear();
        manager->InitData();
        // Read after InitData and before the first admission, so the difference below counts this
        // case's students alone.
        const int before = manager->FakeStudentCount();
        Registration& r = office(1, 1, 3);
        for (int i = 0; i < c.arrivals; ++i) admit();
        EXPECT_EQ(summary(r), c.expected);
        EXPECT_EQ(manager->FakeStudentCount() - before, c.admitted);
        // Two seats and three slots hold five students, so the sixth becomes a passer-by and is
        // not on the office's list.
        EXPECT_EQ(r._queueStudents.size(), static_cast<std::size_t>(std::min(c.arrivals, 5)));
        for (std::size_t i = 0; i < arrivals.size() && i < 2; ++i) EXPECT_EQ(arrivals[i]->curState, State::Registr_Chair);
    }
}

TEST_F(Office, HiringAReceptionistEnrolsTheFirstWaitingAndTheQueueMovesOntoTheFreedSeat)
{
    Registration& r = office(1, 1, 3);
    Student& a = admit();
    Student& b = admit();
    Student& c = admit();
    // The third student must be standing in its slot first, so that the move checked below starts
    // from a settled queue and not from a student still walking in.
    ASSERT_TRUE(until([&] { return c.curState == State::Registr_QueueUp && !c.IsMove(); }));
    hire(*r._officeTables[0]);
    // No frame runs between this call and the checks, so the desk, the seat and the slot must all
    // be updated before SendNotification returns.
    GF::MVC::Facade::getInstance()->SendNotification("MSG_BuildEquipment");
    EXPECT_EQ(a.curState, State::DoRegistr);
    EXPECT_TRUE(r._officeTables[0]->data->IsWork);
    // a gave up its seat; b keeps its own; c leaves its slot for the freed one.
    EXPECT_EQ(summary(r), "chair0=2,1 slot0=- slot1=- slot2=- npc=-");
    EXPECT_EQ(b.curState, State::Registr_Chair);
    EXPECT_EQ(c.curState, State::Registr_Chair);
}

TEST_F(Office, ASeatedStudentIsSentToAFreeDeskWhenItSitsDown)
{
    Registration& r = office(1, 1, 1);
    hire(*r._officeTables[0]);
    // Set before the student is admitted; with the receptionist hired and the desk free, it could
    // be taken at once and never sit down.
    r._officeTables[0]->data->IsWork = true;  // serving someone else
    Student& a = admit();
    EXPECT_EQ(a.curState, State::Registr_Chair);
    r._officeTables[0]->data->IsWork = false;  // freed without a report
    // Sitting down sends "MSG_ReCheck", and the office moves a on to the desk.
    ASSERT_TRUE(until([&] { return a.curState == State::DoRegistr; }));
    EXPECT_EQ(summary(r), "chair0=-,- slot0=- npc=-");
}

TEST_F(Office, QueueFacingPerMap)
{
    for (auto [map, yaw] : {std::pair{0, 180.f}, {1, 90.f}, {2, 180.f}}) {
        SCOPED_TRACE(map);
        MyClient::SceneIndex = map;
        if (Registration::Instance) scene().destroyImmediate(Registration::Instance->gameObject());
        // Without a desk or a bench the single queue slot is the only place left, so the student
        // has to end up queueing.
        office(0, 0, 1);
        Student& s = admit();
        ASSERT_TRUE(until([&] { return s.curState == State::Registr_QueueUp; }));
        // Brings the angle into 0 to 360 before comparing: a yaw of -270 becomes 90, and 450 also
        // becomes 90.
        EXPECT_NEAR(std::fmod(s.transform().eulerAngles().y + 360.f, 360.f), yaw, 0.01f);
        scene().destroyImmediate(s.gameObject());
    }
    MyClient::SceneIndex = 0;
}

TEST_F(Office, BenchSeatsAreTakenInOrderAndFreedByLeaving)
{
    Registration& r = office(0, 1, 0);
    Registration_Chair& bench = *r._chairs[0];
    Student& a = person();
    Student& b = person();
    Student& c = person();
    // Kept to show that a refused FindChair leaves the student's state as it was.
    const State before = c.curState;
    EXPECT_TRUE(bench.FindChair(a));
    EXPECT_TRUE(bench.FindChair(b));
    EXPECT_FALSE(bench.FindChair(c));
    EXPECT_EQ(c.curState, before);  // untouched
    bench.StudentLeave(a);
    EXPECT_TRUE(bench.FindChair(c));
    // Student a held seat 0, so c gets that seat while b stays in seat 1; the lowest free seat is
    // taken, and nobody shifts up.
    EXPECT_EQ(bench._dicStudent[0].second.get(), &c);
    EXPECT_EQ(bench._dicStudent[1].second.get(), &b);
    // A seat whose student was destroyed is free again.
    scene().destroyImmediate(b.gameObject());
    Student& d = person();
    EXPECT_TRUE(bench.FindChair(d));
    EXPECT_EQ(bench._dicStudent[1].second.get(), &d);
}

TEST_F(Office, OnMap2TheBenchIsApproachedFromTheSideThenTheStudentIsSeated)
{
    for (auto [map, approach] : {std::pair{1, engine::Vector3{3.f, 0.35f, 0.f}}, {0, engine::Vector3{0.f, 0.35f, -2.5f}}}) {
        SCOPED_TRACE(map);
        MyClient::SceneIndex = map;
        if (Registration::Instance) scene().destroyImmediate(Registration::Instance->gameObject());
        Registration& r = office(0, 1, 0);
        Registration_Chair& bench = *r._chairs[0];
        Student& s = person();
        ASSERT_TRUE(bench.FindChair(s));
        // The walk ends beside the bench, not on the seat: the target is the bench position plus 3
        // along x on map 1, or minus 2.5 along z on map 0.
        EXPECT_EQ(s._ai->destination(), bench.Position() + approach);
        // Standing still is not enough, because the student is put on its seat with its navigation
        // switched off; both conditions mark the end of that step.
        ASSERT_TRUE(until([&] { return !s.IsMove() && s._ai && !s._ai->enabled(); }));
        // The first half of a seat entry is its offset from the bench and the second half is the
        // student in it. The comparison is exact because the student is placed there, not walked
        // there.
        EXPECT_EQ(s.transform().position(), bench.Position() + bench._dicStudent[0].first);
        scene().destroyImmediate(s.gameObject());
    }
    MyClient::SceneIndex = 0;
}

}  // namespace
}  // namespace simtest
