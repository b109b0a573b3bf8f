/*
 * Plays short scripts of arrivals and finished services against a hall of desks and queue places,
 * and checks who gets a desk, who gets a queue slot and who is sent away. One parameterised test
 * reads the script steps, drives the simulation with them and compares a text summary of the hall.
 * Steps share the hall and the students registered by name, so a student must arrive before a
 * later step can name it. Two plain tests cover where the queue slots come from and what happens
 * when a waiting student is destroyed.
 */
#include "ControllerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace simtest {
namespace {

// A dispatch case: the hall, then steps played in order.
//   "arrive A"   A reaches the entrance in the going state
//   "queued A B" until each stands at its queue place
//   "done S"     until S's service has ended
//   "seated A"   until A is at a desk
//   "build 1"    desk 1 is built, with no notification
//   "expect ..." the hall: desk occupants, slot occupants, and students sent away
struct DispatchCase {
    const char* name;
    int desks;
    int places;
    // Handed to the hall setup with the place count. The re-check case uses 30 instead of 1, so A
    // is still walking to its slot when S's service ends.
    float firstPlace;
    std::vector<int> unbuilt;
    std::vector<std::string> steps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DispatchCase. Failures then show the case name.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class Dispatch : public ControllerTest, public ::testing::WithParamInterface<DispatchCase> {
protected:
    std::string summary(const Hall& h) const
    {
        // The extra test of s matters: without it an empty slot would match a named student whose
        // reference has gone null, and would print that name instead of "-".
        auto nameOf = [this](const Student* s) {
            for (const auto& [name, ref] : named)
                if (ref.get() == s && s) return name;
            return std::string("-");
        };
        std::ostringstream out;
        for (std::size_t i = 0; i < h.desks.size(); ++i) {
            const HallDesk& d = *h.desks[i];
            // The occupant counts only while the desk is marked as working, so a serving reference
            // alone does not make a desk look taken.
            out << "desk" << i << "=" << (d.data->IsWork ? nameOf(d.serving.get()) : "-") << " ";
        }
        for (std::size_t i = 0; i < h.data->QueueUpData.size(); ++i)
            out << "slot" << i << "=" << nameOf(h.data->QueueUpData[i].student.get()) << " ";
        std::string away;
        // Away means that the hall no longer lists the student, whether served or turned down. The
        // map is sorted, so the names come out alphabetically and not in order of arrival.
        // Destroyed students are skipped.
        for (const auto& [name, ref] : named)
            if (ref && !h.IsListed(*ref)) away += (away.empty() ? "" : ",") + name;
        out << "away=" << (away.empty() ? "-" : away);
        return out.str();
    }

    // A name that has not arrived makes at() throw, so a mistyped script fails instead of adding
    // an empty student.
    Student& who(const std::string& name) { return *named.at(name); }

    std::map<std::string, engine::Ref<Student>> named;
};

TEST_P(Dispatch, HandsOverInOrder)
{
    const DispatchCase& c = GetParam();
    Hall& h = hall(c.desks, c.places, c.firstPlace);
    // Desks are taken down after the hall is set up but before the first arrival, so the dispatch
    // has to look at the level as it is then.
    for (int i : c.unbuilt) h.desks.at(i)->data->Level = 0;
    for (const std::string& step : c.steps) {
        std::istringstream in(step);
        std::string verb;
        in >> verb;
        std::vector<std::string> args;
        for (std::string a; in >> a;) args.push_back(a);
        SCOPED_TRACE(step);
        if (verb == "arrive") {
            named[args.at(0)] = &arrive(points->SubjectOnePos, State::Go2SubjectOne);
        } else if (verb == "queued") {
            for (const std::string& a : args)
                ASSERT_TRUE(until([&] { return who(a).curState == State::SubjectOne_QueueUp && !who(a).IsMove(); }));
        } else if (verb == "done") {
            Student& s = who(args.at(0));
            // This holds at once for a student that is not being served, so a script should use it
            // only after S has got a desk.
            ASSERT_TRUE(until([&] { return s.curState != State::DoSubjectOne; }));
        } else if (verb == "seated") {
            Student& s = who(args.at(0));
            ASSERT_TRUE(until([&] {
                for (const auto& d : h.desks)
                    if (d->serving.get() == &s) return true;
                return false;
            }));
        } else if (verb == "build") {
            // Only the level changes, so the next arrival triggers the dispatch. In the newcomer
            // case B's arrival gives desk 1 to A, who was waiting, and B takes the slot A left.
            h.desks.at(std::stoul(args.at(0)))->data->Level = 1;
        } else if (verb == "expect") {
            // "expect " is seven characters long; the rest must equal the summary exactly, single
            // spaces included. With no queue places the slot part vanishes, as in "desk0=S
            // away=A".
            EXPECT_EQ(summary(h), step.substr(7));
        } else {
            FAIL() << "unknown step";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dispatch,
    ::testing::Values(
        DispatchCase{"TwoFreeDesksTheFirstInSceneOrder", 2, 1, 1.f, {},
                     {"arrive A", "expect desk0=A desk1=- slot0=- away=-"}},
        DispatchCase{"AFourthArrivalAtThreeTakenSlotsGoesElsewhereUnlisted", 1, 3, 1.f, {},
                     {"arrive S", "arrive A", "arrive B", "arrive C", "arrive D",
                      "expect desk0=S slot0=A slot1=B slot2=C away=D"}},
        DispatchCase{"ADeskFinishingSeatsTheHeadAndTheOthersMoveUp", 1, 3, 1.f, {},
                     {"arrive S", "arrive A", "arrive B", "arrive C", "queued A B C",
                      "expect desk0=S slot0=A slot1=B slot2=C away=-", "done S",
                      "expect desk0=A slot0=B slot1=C slot2=- away=S", "queued B C",
                      "expect desk0=A slot0=B slot1=C slot2=- away=S"}},
        DispatchCase{"AWaitingStudentComesBeforeANewcomer", 2, 2, 1.f, {1},
                     {"arrive S", "arrive A", "queued A", "build 1", "arrive B",
                      "expect desk0=S desk1=A slot0=B slot1=- away=-"}},
        DispatchCase{"AStudentStillWalkingToItsPlaceIsSeatedByItsReCheck", 1, 1, 30.f, {},
                     {"arrive S", "arrive A", "done S", "expect desk0=- slot0=A away=S", "seated A",
                      "expect desk0=A slot0=- away=S"}},
        DispatchCase{"AnArrayOfTwoHasNoQueue", 1, 0, 1.f, {},
                     {"arrive S", "arrive A", "expect desk0=S away=A"}}),
    [](const ::testing::TestParamInfo<DispatchCase>& p) { return std::string(p.param.name); });

TEST_F(ControllerTest, QueueSlotsComeFromTheFacilityArray)
{
    for (int places : {0, 1, 3}) {
        Hall& h = hall(1, places);
        ASSERT_EQ(h.data->QueueUpData.size(), static_cast<std::size_t>(places));
        for (int i = 0; i < places; ++i) {
            // Slots start at the third point of the array: with three places, slots 0, 1 and 2
            // stand at points 2, 3 and 4.
            EXPECT_EQ(h.data->QueueUpData[i].QueueUpPoint.get(), points->SubjectOnePos[i + 2].get());
            EXPECT_TRUE(h.data->QueueUpData[i].IsFree());
        }
    }
}

TEST_F(ControllerTest, AStudentDestroyedInTheQueueFreesItsSlotAndLeavesTheList)
{
    Hall& h = hall(1, 2);
    Student& s = arrive(points->SubjectOnePos, State::Go2SubjectOne);
    Student& a = arrive(points->SubjectOnePos, State::Go2SubjectOne);
    Student& b = arrive(points->SubjectOnePos, State::Go2SubjectOne);
    ASSERT_TRUE(until([&] { return a.curState == State::SubjectOne_QueueUp && b.curState == State::SubjectOne_QueueUp; }));
    // The reference a must not be used after this, so the checks below look only at the hall and
    // the other two students.
    scene().destroy(a.gameObject());
    frames(1);
    EXPECT_TRUE(h.data->QueueUpData[0].IsFree());
    // The next dispatch moves b up to the freed head slot and forgets a.
    ASSERT_TRUE(until([&] { return s.curState != State::DoSubjectOne; }, 900));
    EXPECT_EQ(h.desks[0]->serving.get(), &b);
    // The list also holds students being served, so b still counts at its desk. Of the three that
    // arrived, s has finished and a is destroyed, which leaves one.
    EXPECT_EQ(h._queueStudents.size(), 1u);
}

}  // namespace
}  // namespace simtest
