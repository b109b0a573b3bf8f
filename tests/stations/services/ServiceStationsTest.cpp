/*
 * Checks what service stations report and do in a school built for the test. The first test puts
 * up a building per case, hires a buffed staff member somewhere in it and compares a station's
 * time and gain with figures worked out by hand. The other two let game time run: one fills a
 * counter's places and waits for a payer to leave, the other follows a wash at a basin through a
 * level-up. The fixture supplies the buildings, the people and `until`, and the tests read the
 * stations' fields directly.
 */
#include "simulation/controllers/ServicesFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace simtest {
namespace {

// A staff member with a 50 % buff of every id the service stations read.
constexpr std::pair<int, float> kEveryServiceBuff[] = {{15, 50.f}, {16, 50.f}, {17, 50.f}, {26, 50.f}, {27, 50.f},
                                                       {28, 50.f}, {34, 50.f}, {35, 50.f}, {36, 50.f}};

class ServiceStations : public ServicesTest {
protected:
    // All nine ids carry the same 50 %, so the cases tell whose staff counts for a station, not
    // which of the nine ids it reads.
    GF::Staff& hireBuffed(Station& st)
    {
        return hire(st, std::vector<std::pair<int, float>>(std::begin(kEveryServiceBuff), std::end(kEveryServiceBuff)));
    }
};

TEST_F(ServiceStations, TimesAndGainsTakeTheBuffsOfTheBuildingOrOfTheOwnStaffOnly)
{
    struct Case {
        const char* name;
        std::function<std::pair<float, float>()> measure;  // time, gain (or fullness)
        // A 50 % buff halves a time and adds half to a gain: 2 s becomes 1 s, 5 becomes 7.5, and a
        // filling of 25 becomes 37.5.
        float time;
        float gain;
    };
    // Every row serves 2 s for 5 and fills 25; the buffed staff member stands at another
    // equipment of the same building unless the case says otherwise.
    const std::vector<Case> cases{
        {"counter: building buffs 15 and 16", [&] {
             DiningHall& c = canteen(1, 2, 1, 0);
             hireBuffed(*c.tables[1]);
             return std::pair{c.counter->GetTime(), c.counter->GetGain()};
         }, 1.f, 7.5f},
        {"table: building buffs 15 and 17", [&] {
             DiningHall& c = canteen(1, 2, 1, 0);
             hireBuffed(*c.tables[1]);
             return std::pair{c.tables[0]->GetTime(), c.tables[0]->GetRepletion()};
         }, 1.f, 37.5f},
        {"shelf: 8 s whatever its level, building buff 36", [&] {
             Shop& s = shop(2, false, 0, 1);
             // Level 3 must leave the base of 8 s alone, so the buff is the one thing that shows:
             // half of 8 s is 4 s.
             s.sells[0]->data->Level = 3;
             hireBuffed(*s.sells[1]);
             return std::pair{s.sells[0]->GetTime(), 0.f};
         }, 4.f, 0.f},
        {"till: building buffs 35 and 34", [&] {
             Shop& s = shop(2, false, 0, 1);
             hireBuffed(*s.sells[1]);
             return std::pair{s.cashier->GetTime(), s.cashier->GetGain()};
         }, 1.f, 7.5f},
        {"doctor's desk: another desk's doctor does not count", [&] {
             Medical& m = infirmary(1, 1, 2, false, 1);
             // The buffed doctor goes to desk 1 while desk 0 is measured, so the plain 2 s and 5
             // must come back.
             hireBuffed(*m.tables[1]);
             return std::pair{m.tables[0]->GetTime(), m.tables[0]->GetGain()};
         }, 2.f, 5.f},
        {"doctor's desk: its own doctor's buffs 26 and 28", [&] {
             Medical& m = infirmary(1, 1, 1, false, 1);
             hireBuffed(*m.tables[0]);
             return std::pair{m.tables[0]->GetTime(), m.tables[0]->GetGain()};
         }, 1.f, 7.5f},
        {"bed: the desks' doctors count, buffs 27 and 28", [&] {
             Medical& m = infirmary(1, 1, 1, false, 1);
             hireBuffed(*m.tables[0]);
             return std::pair{m.beds[0]->GetTime(), m.beds[0]->GetGain()};
         }, 1.f, 7.5f},
        {"toilet place: plain properties", [&] {
             Toilet& t = toilet(1, 1, 0, 0, 0);
             hireBuffed(*t._man[1]);
             return std::pair{static_cast<float>(t._man[0]->GetTime()), t._man[0]->GetGain()};
         }, 2.f, 5.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away what the row before built and hired, so that its buffs cannot count in this
        // one.
        clearSchool();
        const auto [time, gain] = c.measure();
        EXPECT_FLOAT_EQ(time, c.time);
        EXPECT_FLOAT_EQ(gain, c.gain);
    }
}

TEST_F(ServiceStations, ACounterIsBusyOnlyWhileEveryPlaceIsTakenAndTheFirstFreePlaceIsTakenNext)
{
    DiningHall& c = canteen(2, 1, 3, 0, 3);
    DiningHall_Counter& counter = *c.counter;
    Student& a = person({1, 0, 1});
    Student& b = person({1, 0, 1});
    counter.Use(a);
    // One of the two places is still free, so the counter must not yet report itself busy.
    EXPECT_FALSE(counter.data->IsWork);
    counter.Use(b);
    EXPECT_TRUE(counter.data->IsWork);
    EXPECT_EQ(counter.m_studentCount, 2);
    // a pays first (it set off first); its place is taken by the next payer.
    ASSERT_TRUE(until([&] { return !counter.data->IsWork; }, 900));
    EXPECT_EQ(counter.m_studentCount, 1);
    Student& d = person({1, 0, 1});
    counter.Use(d);
    // Slot 0 was a's. The newcomer must land there, although b is still at the counter, instead of
    // being added behind b.
    EXPECT_EQ(counter._dicStudent[0].second.get(), &d);
    EXPECT_TRUE(counter.data->IsWork);
}

TEST_F(ServiceStations, TheBasinShowsItsWaterOnlyDuringAWashAndOnTheNewModelAfterALevelUp)
{
    Toilet& t = toilet(0, 0, 0, 1, 0);
    Toilet_Washing& basin = *t._washing[0];
    // Two looks, each with its water as child 1, the first shown.
    engine::GameObject* looks[2];
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (engine::GameObject*& look : looks) {
        look = &scene().createObject("look", &basin.gameObject());
        scene().createObject("basin", look);
        scene().createObject("water", look).setActive(false);
    }
    basin.data->ObjCur = looks[0];
    Student& s = person({1, 0, 1});
    s.ChangeState(State::DoToilet);
    basin.Use(s);
    ASSERT_TRUE(until([&] { return looks[0]->child(1)->activeSelf(); }));
    EXPECT_EQ(s.curState, State::DoToilet);
    // The model is swapped before LevelUp, in the middle of the wash, so the water has to appear
    // on the look that ObjCur names now.
    basin.data->ObjCur = looks[1];
    basin.LevelUp();
    EXPECT_TRUE(looks[1]->child(1)->activeSelf());
    ASSERT_TRUE(until([&] { return s.curState == State::ToiletComplete; }, 300));
    EXPECT_FALSE(looks[1]->child(1)->activeSelf());
    EXPECT_FALSE(basin.data->IsWork);
}

}  // namespace
}  // namespace simtest
