/*
 * Checks the student record as plain data: what a new one derives from its model name and the
 * school's state, what a reset clears, and how a list of records survives being written as JSON
 * and read back.
 */
#include "../FacilityFixture.h"

#include "data/JsonRecord.h"
#include "data/Serialization.h"
#include "simulation/student/StudentData.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

using StudentRecord = FacilityTest;

TEST_F(StudentRecord, ANewRecordTakesSexFromItsModelAndTheMapsSignature)
{
    // This one entry gives the signature 0100, with its 1 in the second place.
    prefs().setInt("M1kemu2", 1);
    school();
    const StudentData s("xueyuannan1_1");
    EXPECT_EQ(s.Sex, 1);
    EXPECT_FLOAT_EQ(s.Repletion, 50.f);
    EXPECT_EQ(s.Name, "");
    EXPECT_EQ(s.Password, "0100");
    EXPECT_EQ(s.curState, 0);
    // The number after the first underscore counts, so girl_2_b gives 2; with no underscore or no
    // number there the result is -1.
    EXPECT_EQ(StudentData("girl_2_b").Sex, 2);
    EXPECT_EQ(StudentData::SexOf("nounderscore"), -1);
    EXPECT_EQ(StudentData::SexOf("model_x"), -1);
}

TEST_F(StudentRecord, ResetClearsSkillsAndFlagsButKeepsWhoItIs)
{
    StudentData s("xueyuannan1_1");
    s.SubjectOneSpeed = 30.f;
    s.SubjectTwoSpeed = 12.f;
    s.Repletion = 80.f;
    s.IsPassSubjectTwo = s.HasPayThree = true;
    s.Gain = 5.f;
    s.IsTemporary = s.hasLilun = true;
    s.curState = 11;
    s.ResetData();
    // All three were set above zero, so a zero sum shows that each was cleared.
    EXPECT_FLOAT_EQ(s.SubjectOneSpeed + s.SubjectTwoSpeed + s.Repletion, 0.f);
    EXPECT_FALSE(s.IsPassSubjectTwo || s.HasPayThree);
    EXPECT_FLOAT_EQ(s.Gain, 5.f);
    EXPECT_TRUE(s.IsTemporary && s.hasLilun);
    EXPECT_EQ(s.curState, 11);
}

TEST_F(StudentRecord, ListsRoundTripThroughTheListWrapper)
{
    GF::Serialization<StudentData> students({StudentData("a_1"), StudentData("b_2")});
    students.Data[1].SubjectThreeSpeed = 2.5f;
    const std::string text = GF::JsonRecord::Write(students);
    // Only the start of the text is compared, which fixes the wrapper key and the order of the
    // first fields.
    EXPECT_EQ(text.rfind("{\"Data\":[{\"Id\":\"a_1\",\"Sex\":1,\"Name\":\"\"", 0), 0u) << text;
    const auto back = GF::JsonRecord::Parse<GF::Serialization<StudentData>>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Data.size(), 2u);
    EXPECT_FLOAT_EQ(back->Data[1].SubjectThreeSpeed, 2.5f);
    EXPECT_EQ(GF::JsonRecord::Write(GF::Serialization<StudentData>()), "{\"Data\":[]}");
}

}  // namespace
}  // namespace simtest
