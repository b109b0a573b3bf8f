/*
 * Follows ill students through the infirmary: admission, the wait on a chair, the doctor's desk,
 * the bed and the cure. A helper sends one patient in and lets the infirmary decide, and the tests
 * then read the patient's state, the seats and the bed held for it. The rule behind most cases is
 * that a desk is given only together with a free bed, which stays reserved until the cure.
 */
#include "ServicesFixture.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

class Infirmary : public ServicesTest {
protected:
    // The illness is set before the state change, and one frame then lets the infirmary decide.
    // Callers can read the outcome directly, without waiting.
    Student& patient()
    {
        StudentData record("xueyuannan1_1");
        Student& s = person(MapPoint::PositionOf(points->Yiwushi, 0), record);
        s.isIll = true;
        s.ChangeState(State::Go2Medical);
        frames(1);
        return s;
    }
};

TEST_F(Infirmary, ANewcomerNeedsABuiltInfirmaryAndAFreeChairSeatThenADoctorWithABed)
{
    struct Case {
        const char* name;
        bool built;
        int seats;
        bool doctor;
        int beds;
        State state;
        bool listed;
    };
    for (const Case& c : {Case{"not built", false, 2, true, 1, State::Go2Idle, false},
                          Case{"no chair seat", true, 0, true, 1, State::Go2Idle, false},
                          Case{"no doctor: it waits on a chair", true, 2, false, 1, State::Medical_Chair, true},
                          Case{"no bed: it waits on a chair", true, 2, true, 0, State::Medical_Chair, true},
                          Case{"a doctor and a bed: the desk at once", true, 2, true, 1, State::DoMedical, true}}) {
        SCOPED_TRACE(c.name);
        clearSchool();
        // The arguments are chair rows, seats per row, desks, whether there is a doctor, and beds.
        Medical& m = infirmary(1, c.seats, 1, c.doctor, c.beds);
        m.data->Level = c.built ? 1 : 0;
        Student& s = patient();
        EXPECT_EQ(s.curState, c.state);
        EXPECT_EQ(m.IsListed(s), c.listed);
        // The bed is tied to the patient as soon as the desk takes it, long before it lies down; a
        // patient on a chair holds none.
        EXPECT_EQ(m.BedOf(s) != nullptr, c.state == State::DoMedical);
        if (c.state == State::DoMedical) {
            EXPECT_FALSE(m.chairs[0]->HoldsSeatOf(s));
        }
    }
}

TEST_F(Infirmary, APatientSittingDownGoesToAFreeDoctorHoldingABedAndIsCured)
{
    Medical& m = infirmary(1, 2, 1, true, 1);
    // The bed is free, so the busy desk alone sends the patient to a chair.
    m.tables[0]->data->IsWork = true;  // the doctor is busy with somebody
    Student& s = patient();
    ASSERT_EQ(s.curState, State::Medical_Chair);
    m.tables[0]->data->IsWork = false;  // freed without a report
    // Sitting down re-checks: the desk takes s, with the bed, and its seat is given up.
    ASSERT_TRUE(until([&] { return s.curState == State::DoMedical; }, 900));
    EXPECT_EQ(m.BedOf(s), m.beds[0].get());
    EXPECT_FALSE(m.chairs[0]->HoldsSeatOf(s));
    // The count must fall along with the seat being given up, or the row would seem fuller than it
    // is.
    EXPECT_EQ(m.chairs[0]->m_studentCount, 0);
    ASSERT_TRUE(until([&] { return s.curState == State::MedicalComplete; }, 1800));
    EXPECT_FALSE(s.isIll);
    EXPECT_FLOAT_EQ(s.data.Gain, 10.f);  // desk 5, bed 5
    EXPECT_EQ(m.BedOf(s), nullptr);
    EXPECT_FALSE(m.IsListed(s));
}

TEST_F(Infirmary, WithOneBedTheSecondPatientWaitsOnItsChairUntilTheFirstIsCured)
{
    Medical& m = infirmary(1, 2, 2, true, 1, 3);
    Student& a = patient();
    Student& b = patient();
    EXPECT_EQ(a.curState, State::DoMedical);
    EXPECT_EQ(b.curState, State::Medical_Chair);
    // The desk stops working while a is still in treatment: a has finished with the doctor and now
    // needs only the bed.
    ASSERT_TRUE(until([&] { return !m.tables[0]->data->IsWork && a.curState == State::DoMedical; }, 900));
    // The first desk is free again and the second never was, but the bed is a's.
    frames(30);
    EXPECT_EQ(b.curState, State::Medical_Chair);
    ASSERT_TRUE(until([&] { return a.curState == State::MedicalComplete; }, 900));
    // No frame runs between a's cure and this check, so b is already admitted when the wait ends.
    EXPECT_EQ(b.curState, State::DoMedical);
    EXPECT_EQ(m.BedOf(b), m.beds[0].get());
}

TEST_F(Infirmary, MovingOnToADeskFreesOnlyTheSeatOfThatPatient)
{
    // Two rows of one seat: a sits in the first, b fills the second.
    Medical& m = infirmary(2, 1, 1, false, 1);
    Student& a = patient();
    Student& b = patient();
    ASSERT_TRUE(m.chairs[0]->HoldsSeatOf(a));
    ASSERT_TRUE(m.chairs[1]->HoldsSeatOf(b));
    // For a chair row this flag means full: one patient on its single seat sets it.
    EXPECT_TRUE(m.chairs[1]->data->IsWork);
    hire(*m.tables[0]);
    // Hiring did not move anyone by itself in this test, so the re-check is made by hand for a
    // alone, although b is waiting too.
    m.ReCheck(a);
    EXPECT_EQ(a.curState, State::DoMedical);
    EXPECT_FALSE(m.chairs[0]->data->IsWork);
    EXPECT_EQ(m.chairs[0]->m_studentCount, 0);
    // The other row is untouched: still full, and its patient still seated.
    EXPECT_TRUE(m.chairs[1]->data->IsWork);
    EXPECT_EQ(m.chairs[1]->m_studentCount, 1);
    EXPECT_TRUE(m.chairs[1]->HoldsSeatOf(b));
    EXPECT_TRUE(m.CanEnter());  // the first row only
}

TEST_F(Infirmary, ATurnedBedIsGotIntoFromItsSideAndThePatientStandsThereAfterTheCure)
{
    // 90 and -270 degrees are the same orientation, so both must give the turned approach; 0 gives
    // the straight one.
    for (float turn : {90.f, -270.f, 0.f}) {
        SCOPED_TRACE(turn);
        clearSchool();
        Medical& m = infirmary(1, 1, 1, true, 1);
        Medical_Bed& bed = *m.beds[0];
        bed.transform().setLocalEulerAngles({0.f, turn, 0.f});
        const engine::Vector3 approach =
            turn == 0.f ? Medical_Bed::StraightApproach : Medical_Bed::TurnedApproach;
        EXPECT_EQ(bed.Approach(), approach);
        Student& s = patient();
        ASSERT_TRUE(until([&] { return m.tables[0]->data->IsWork == false && s.curState == State::DoMedical; }, 900));
        // The patient walks to the bed's position plus the approach offset, a point beside the
        // bed.
        EXPECT_EQ(s._ai->destination(), bed.Position() + approach);
        ASSERT_TRUE(until([&] { return s.curState == State::MedicalComplete; }, 900));
        const engine::Vector3 at = s.transform().position() - (bed.Position() + approach);
        // Height is ignored and the limit is a squared distance: 0.6 off on both axes gives 0.72
        // and passes, 0.8 on both gives 1.28 and fails.
        EXPECT_LT(at.x * at.x + at.z * at.z, 1.f);
    }
}

}  // namespace
}  // namespace simtest
