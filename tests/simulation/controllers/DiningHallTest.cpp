/*
 * Follows students through the canteen: a seat is reserved on arrival, the meal is paid for at the
 * counter, and then the student walks to the reserved table and eats. Seating needs both a free
 * seat and a free counter place; otherwise the student queues, or goes elsewhere when the queue is
 * full. The tests check this order, the handover when a payer frees its place, and what happens
 * when the reserved seat is gone.
 */
#include "ServicesFixture.h"

#include "framework/bus/Facade.h"

#include <gtest/gtest.h>

#include <sstream>

namespace simtest {
namespace {

class Canteen : public ServicesTest {
protected:
    // Per arrival: "t<table>s<seat>" for a reserved seat, "q<slot>" for a queue place, "-" else.
    std::string places(const DiningHall& c, const std::vector<Student*>& arrivals) const
    {
        std::ostringstream out;
        for (const Student* s : arrivals) {
            std::string where = "-";
            for (std::size_t t = 0; t < c.tables.size(); ++t)
                if (auto seat = c.tables[t]->_dicStudent.SeatOf(*s)) where = "t" + std::to_string(t) + "s" + std::to_string(*seat);
            // The queue is looked up last, so a student holding both a seat and a slot would show
            // as queued and fail the comparison.
            if (int slot = slotOf(c, *s); slot >= 0) where = "q" + std::to_string(slot);
            out << where << " ";
        }
        return out.str();
    }
};

TEST_F(Canteen, ArrivalsReserveSeatsInTableOrderWhileTheCounterHasAPlace)
{
    // With one counter place and four arrivals, the first gets t0s0 and fills the counter, the
    // next two take q0 and q1, and the fourth finds no slot and prints a dash.
    struct Case {
        const char* name;
        int counterPlaces;
        int arrivals;
        const char* expected;
        bool counterBuilt = true;
    };
    // Two tables of two seats, two queue places.
    for (const Case& c : {Case{"a free counter seats table by table", 3, 3, "t0s0 t0s1 t1s0 "},
                          Case{"a full counter stops seating though seats are free", 1, 2, "t0s0 q0 "},
                          Case{"a full queue sends the next elsewhere", 1, 4, "t0s0 q0 q1 - "},
                          Case{"an unbuilt counter seats nobody", 3, 1, "q0 ", false}}) {
        SCOPED_TRACE(c.name);
        clearSchool();
        DiningHall& hall = canteen(c.counterPlaces, 2, 2, 2);
        // The level is dropped before anyone arrives, because the decision to seat or queue is
        // made on arrival.
        if (!c.counterBuilt) hall.counter->data->Level = 0;
        std::vector<Student*> arrivals;
        for (int i = 0; i < c.arrivals; ++i) arrivals.push_back(&arrive(points->DiningHallPos, State::Go2DiningHall));
        EXPECT_EQ(places(hall, arrivals), c.expected);
        if (!c.counterBuilt) continue;
        EXPECT_EQ(arrivals.front()->curState, State::DoFeat);
        // The busy flag of the counter means that its places are full, not that somebody is
        // paying. Three places with three arrivals set it.
        EXPECT_EQ(hall.counter->data->IsWork, c.counterPlaces <= c.arrivals);
        if (c.arrivals == 4) {
            EXPECT_EQ(arrivals.back()->curState, State::Go2Idle);
            EXPECT_FALSE(hall.IsListed(*arrivals.back()));
        }
    }
}

TEST_F(Canteen, APayerEatsAtItsReservedSeatAndTheNextInTheQueueMovesUp)
{
    // One counter place, two tables of one seat and one queue place: b has to wait although table
    // 1 is free.
    DiningHall& hall = canteen(1, 2, 1, 1);
    Student& a = arrive(points->DiningHallPos, State::Go2DiningHall);
    Student& b = arrive(points->DiningHallPos, State::Go2DiningHall);
    // Starting at 90 leaves room for only 10 more, so the meal runs into the cap.
    a.data.Repletion = 90.f;
    EXPECT_EQ(slotOf(hall, b), 0);
    // a pays (gain 5), its place frees, b is seated and sent to the counter inside the report.
    ASSERT_TRUE(until([&] { return a.curState == State::DoEat; }, 900));
    EXPECT_FLOAT_EQ(a.data.Gain, 5.f);
    EXPECT_EQ(b.curState, State::DoFeat);
    // Table 0 is still reserved for a, which has paid but not eaten, so b gets table 1.
    EXPECT_TRUE(hall.tables[1]->HoldsSeatOf(b));
    // a walks to table 0, sits on its seat and eats; fullness is capped at 100.
    ASSERT_TRUE(until([&] { return a.curState == State::DiningHallComplete; }, 900));
    EXPECT_FLOAT_EQ(a.data.Repletion, 100.f);
    EXPECT_FALSE(hall.tables[0]->HoldsSeatOf(a));
    EXPECT_FALSE(hall.IsListed(a));
}

TEST_F(Canteen, OnlyTheTableHoldingTheSeatIsToldAndAPayerWithoutOneLeaves)
{
    // Two counter places let both students pay at once, each with a seat at a different table.
    DiningHall& hall = canteen(2, 2, 1, 0);
    Student& a = arrive(points->DiningHallPos, State::Go2DiningHall);
    Student& b = arrive(points->DiningHallPos, State::Go2DiningHall);
    ASSERT_TRUE(hall.tables[1]->HoldsSeatOf(b));
    hall.tables[1]->StudentLeave(b);  // b's seat is gone while it pays
    ASSERT_TRUE(until([&] { return a.curState != State::DoFeat && b.curState != State::DoFeat; }, 900));
    EXPECT_EQ(a.curState, State::DoEat);
    EXPECT_TRUE(a.IsMove());
    // Not left standing in the eating state with no seat to walk to.
    EXPECT_EQ(b.curState, State::DiningHallComplete);
    EXPECT_FALSE(hall.IsListed(b));
}

TEST_F(Canteen, ATableToldAboutAStudentWithoutItsSeatOnlySetsTheState)
{
    DiningHall& hall = canteen(1, 1, 1, 0);
    // This student is created directly instead of arriving, so no seat was reserved for it.
    Student& s = person({1, 0, 1});
    hall.tables[0]->Use(s);
    EXPECT_EQ(s.curState, State::DoEat);
    // Without a seat the table must not send the student to its approach point.
    EXPECT_NE(s._ai->destination(), hall.tables[0]->Position() + DiningHall_Table::Approach);
}

}  // namespace
}  // namespace simtest
