/*
 * Checks an exam computer's time, gain and skill against hand-worked figures for both theory
 * halls, then sends a student through an exam to see the same figures reach the student's data.
 * Each case sets the map, builds a hall, hires the buffed staff, reads the computer and waits
 * until the student leaves the exam state.
 */
#include "simulation/controllers/TheoryFixture.h"

#include "engine/nav/NavAgent.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

class ExamComputers : public TheoryTest {};

TEST_F(ExamComputers, EachHallCountsItsOwnPropertiesAndBuffs)
{
    using Buffs = std::vector<std::pair<int, float>>;
    struct Case {
        const char* name;
        bool four;
        int map;
        Buffs teacher;
        Buffs onComputer;  // a staff member hired on the computer itself
        engine::Vector3 approach;
        float time, gain, skill;
    };
    // Ids 5, 9 and 1 act on time, gain and skill: 2 s less 50 % is 1 s, 3 plus 100 % is 6, and 5
    // plus 20 % is 6. In the last case two staff compound, 2 x 0.8 x 0.9 = 1.44 s; added up, their
    // 30 % would give 1.4 s.
    const Buffs mapOne{{5, 50.f}, {9, 100.f}, {1, 20.f}};
    for (const Case& c : {
             Case{"subject one, map 1, no buff", false, 0, {}, {}, {-2.5f, 0.35f, 0}, 2.f, 3.f, 5.f},
             Case{"subject one, map 1, its buffs", false, 0, mapOne, {}, {-2.5f, 0.35f, 0}, 1.f, 6.f, 6.f},
             Case{"subject one, map 2 ignores the map-1 buffs", false, 1, mapOne, {}, {3.f, 0.35f, 0}, 2.f, 3.f, 6.f},
             Case{"subject one, map 2, its buffs", false, 1, {{22, 50.f}, {24, 100.f}, {20, 50.f}}, {}, {3.f, 0.35f, 0},
                  1.f, 6.f, 9.f},
             Case{"subject four, its buffs", true, 0, {{8, 50.f}, {12, 100.f}, {4, 50.f}}, {}, {0, 0.35f, 3.f}, 1.f, 6.f,
                  10.5f},
             Case{"every staffed equipment of the hall counts, compounding", false, 0, {{5, 20.f}}, {{5, 10.f}},
                  {-2.5f, 0.35f, 0}, 1.44f, 3.f, 5.f},
         }) {
        SCOPED_TRACE(c.name);
        clear();
        // The index counts from 0, so the case called map 2 stores 1. It is set before the hall is
        // built and its computers are asked for figures.
        MyClient::SceneIndex = c.map;
        FacilityController& hall = testHall(c.four, 1, 0);
        teach(platform->gameObject(), c.teacher);
        if (!c.onComputer.empty()) teach(pcs[0]->gameObject(), c.onComputer);
        ExamComputer& pc = *pcs[0];
        EXPECT_FLOAT_EQ(pc.GetTime(), c.time);
        EXPECT_FLOAT_EQ(pc.GetGain(), c.gain);
        EXPECT_FLOAT_EQ(pc.GetSpeed(), c.skill);

        Student& s = arrive(c.four ? points->SubjectFourPos : points->SubjectOnePos,
                            c.four ? State::Go2SubjectFour : State::Go2SubjectOne);
        EXPECT_LT((s._ai->destination() - (pc.Position() + c.approach)).length(), 1e-4f);
        // A pointer to member picks the hall's skill field, so the same steps serve both. Starting
        // from 20 shows that the result is added: 20 + 5 = 25.
        float StudentData::*skill = c.four ? &StudentData::SubjectFourSpeed : &StudentData::SubjectOneSpeed;
        s.data.*skill = 20.f;
        const State doing = s.curState;
        ASSERT_TRUE(until([&] { return s.curState != doing; }));
        EXPECT_FLOAT_EQ(s.data.*skill, 20.f + c.skill);
        EXPECT_FLOAT_EQ(s.data.Gain, c.gain);
        EXPECT_FALSE(pc.data->IsWork);
        EXPECT_FALSE(hall.IsListed(s)) << "its report named it";
    }
}

}  // namespace
}  // namespace simtest
