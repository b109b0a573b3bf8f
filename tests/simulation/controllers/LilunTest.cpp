#include "TheoryFixture.h"

#include "engine/nav/NavAgent.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <sstream>

namespace simtest {
namespace {

class Classroom : public TheoryTest {
protected:
    Classroom() { MyClient::SceneIndex = 2; }

    // A student just enrolled at the desk, handed over as the game manager does on map 3.
    Student& enrolled(Lilun& room)
    {
        Student& s = person(MapPoint::PositionOf(points->TheoryPos, 0));
        s.ChangeState(State::DoRegistr);
        room.DoTheory(s);
        return s;
    }
    // A student that walked to the classroom on its own.
    Student& walkedIn() { return arrive(points->TheoryPos, State::Go2Lilun); }

    bool seated(const Student& s) const
    {
        for (const Lilun_Chair* row : seatRows)
            if (auto seat = row->_dicStudent.SeatOf(s))
                return (s.transform().position() - (row->Position() + row->_dicStudent[*seat].first)).length() < 1e-3f;
        return false;
    }

    // Seat holders, row by row, by arrival number.
    std::string seats(const std::vector<Student*>& arrivals) const
    {
        std::ostringstream out;
        for (const Lilun_Chair* row : seatRows) {
            out << "[";
            for (std::size_t k = 0; k < row->_dicStudent.Size(); ++k) {
                const Student* s = row->_dicStudent[k].second.get();
                std::string who = "-";
                for (std::size_t i = 0; i < arrivals.size(); ++i)
                    if (arrivals[i] == s && s) who = std::to_string(i);
                out << (k ? "," : "") << who;
            }
            out << "]";
        }
        return out.str();
    }
};

TEST_F(Classroom, FiveNewStudentsInTwoRowsOfTwo)
{
    struct Case {
        const char* name;
        bool teacher;
        bool fromDesk;
        const char* seats;
        int seatedCount;
        bool firstRowBuilt = true;
    };
    for (const Case& c : {Case{"enrolled, teacher", true, true, "[0,1][2,3]", 4},
                          Case{"walked in, teacher", true, false, "[0,1][2,3]", 4},
                          Case{"enrolled, no teacher", false, true, "[-,-][-,-]", 0},
                          Case{"walked in, no teacher", false, false, "[-,-][-,-]", 0},
                          Case{"the first row not built", true, true, "[-,-][0,1]", 2, false}}) {
        SCOPED_TRACE(c.name);
        clear();
        Lilun& room = classroom(2);
        if (!c.firstRowBuilt) seatRows[0]->data->Level = 0;
        CountingTeacher* t = c.teacher ? &teach(platform->gameObject()) : nullptr;
        std::vector<Student*> arrivals;
        for (int i = 0; i < 5; ++i) arrivals.push_back(c.fromDesk ? &enrolled(room) : &walkedIn());
        EXPECT_EQ(seats(arrivals), c.seats);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            Student& s = *arrivals[static_cast<std::size_t>(i)];
            if (i < c.seatedCount) {
                EXPECT_EQ(s.curState, State::DoLilun);
            } else if (c.fromDesk) {
                EXPECT_EQ(s.curState, State::LilunComplete) << "it walks out to choose again";
            } else {
                // It chose again at the door, back on the outdoor graph.
                EXPECT_TRUE(s.curState == State::Go2Lilun || s.curState == State::Go2Idle) << StateToInt(s.curState);
                EXPECT_EQ(s._seeker->graphMask(), 1);
            }
        }
        // The teacher is set to work by every arrival, the unseated fifth too (which may come
        // to the door again at once, on its next choice).
        if (t) {
            EXPECT_GE(t->works, 5);
        }
    }
}

TEST_F(Classroom, ALessonTakesTheTeachersTimeAndTheLastToLeaveIdlesHim)
{
    Lilun& room = classroom(1);
    CountingTeacher& t = teach(platform->gameObject(), {{49, 10.f}, {49, 10.f}, {50, 50.f}});
    teach(seatRows[0]->gameObject(), {{49, 50.f}, {50, 100.f}});  // staff elsewhere in the room do not count
    Student& a = enrolled(room);
    ASSERT_TRUE(until([&] { return seated(a); }));
    const float start = engine->time().time();
    frames(60);
    Student& b = enrolled(room);
    ASSERT_TRUE(until([&] { return seated(b); }));

    ASSERT_TRUE(until([&] { return a.curState != State::DoLilun; }));
    EXPECT_NEAR(engine->time().time() - start, 16.2f, 0.05f);
    EXPECT_EQ(a.curState, State::LilunComplete);
    EXPECT_TRUE(a.data.hasLilun);
    EXPECT_FLOAT_EQ(a.data.Gain, 6.f);
    EXPECT_FALSE(seatRows[0]->_dicStudent.SeatOf(a));
    EXPECT_EQ(t.idles, 0) << "B is still in class";

    ASSERT_TRUE(until([&] { return b.curState != State::DoLilun; }));
    EXPECT_EQ(t.idles, 1);
    EXPECT_EQ(seatRows[0]->_dicStudent.Occupied(), 0u);
}

TEST_F(Classroom, AStudentTakenAwayMidLessonGivesItsSeatBackUntaught)
{
    Lilun& room = classroom(1);
    CountingTeacher& t = teach(platform->gameObject());
    Student& a = enrolled(room);
    ASSERT_TRUE(until([&] { return seated(a); }));
    a.ChangeState(State::Go2Idle);  // called away mid-lesson
    MyClient::SceneIndex = 0;       // and kept away: off map 3 it is not sent back to class
    frames(static_cast<int>(21.f * 30.f));
    EXPECT_EQ(seatRows[0]->_dicStudent.Occupied(), 0u);
    EXPECT_FALSE(a.data.hasLilun);
    EXPECT_EQ(a.data.Gain, 0.f);
    EXPECT_EQ(t.idles, 1);
}

}  // namespace
}  // namespace simtest
