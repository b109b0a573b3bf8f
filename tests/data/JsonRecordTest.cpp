/*
 * Checks how records are read from JSON text and written back. Parsing starts from a default-built
 * record and replaces the members it finds, so the tests look at defaults, nesting and unknown
 * names as well as values. Errors come back as an empty result with a message that gives either a
 * line and column or the path of the field.
 */
#include "data/AdsBoxGroup.h"
#include "data/Config.h"
#include "data/JsonRecord.h"
#include "data/LocalNotificationData.h"
#include "data/MapFindEventData.h"
#include "data/NormalEventData.h"
#include "data/NpcEventData.h"
#include "data/PickEventData.h"
#include "data/Serialization.h"
#include "data/TaskData.h"

#include <gtest/gtest.h>

namespace {

using GF::JsonRecord;

TEST(JsonRecordTest, MissingMembersKeepTheConstructorValues)
{
    const auto config = JsonRecord::Parse<GF::Config>(R"({"AdsDelay": 5, "Map2Exp": [1.5, 2]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->AdsDelay, 5);
    EXPECT_EQ(config->FiveStaff, 3);
    EXPECT_TRUE(config->GodManTips);
    EXPECT_FALSE(config->ButtonNeedGray);
    EXPECT_EQ(config->TuhaoInterval, 120);
    EXPECT_EQ(config->ExamTaskDelay, 30);
    EXPECT_EQ(config->Map2Exp, (std::vector<float>{1.5f, 2.f}));
    EXPECT_TRUE(config->Map1Exp.empty());

    // The defaults also apply to records inside an array: the element sets its EventId, and the
    // other members keep their initial values.
    const auto events = JsonRecord::Parse<GF::Serialization<GF::NormalEventData>>(R"({"Data": [{"EventId": "2"}]})");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->Data.size(), 1u);
    const GF::NormalEventData& e = events->Data[0];
    EXPECT_EQ(e.EventId, "2");
    EXPECT_EQ(e.DailyLimit, 5);
    EXPECT_FLOAT_EQ(e.EventIntervalTime, 60.f);
    EXPECT_FLOAT_EQ(e.Probability, 0.5f);
    EXPECT_TRUE(e.NeedShow);

    const auto npc = JsonRecord::Parse<GF::NpcEventData>("{}");
    const auto pick = JsonRecord::Parse<GF::PickEventData>("{}");
    // A null counts as missing, so Times stays at its default of 1 and the record is still
    // accepted.
    const auto note = JsonRecord::Parse<GF::LocalNotificationData>(R"({"MSG": "hi", "Times": null})");
    ASSERT_TRUE(npc && pick && note);
    EXPECT_FLOAT_EQ(npc->RewardAdsDoubled, 1.f);
    EXPECT_FLOAT_EQ(pick->RewardAdsDoubled, 1.f);
    EXPECT_EQ(note->Times, 1);
}

TEST(JsonRecordTest, NestedRecordsVectorsAndUnknownMembers)
{
    // Unknown names are skipped at both levels, and Map0, which is absent, stays empty. Vector
    // components left out are 0, so the first position becomes 1, 2.5, 0 and the second 0, 0, -3.
    const auto data = JsonRecord::Parse<GF::MapFindEventData>(R"({
        "Map1": [{"Id": 4, "BuildingId": "M3canting", "EventPos": [{"x": 1, "y": 2.5}, {"z": -3}], "Extra": 1}],
        "Defaults": [{"EventId": 1, "PosId": 0, "ItemId": 2}],
        "Comment": "ignored"})");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->Map1.size(), 1u);
    EXPECT_EQ(data->Map1[0].BuildingId, "M3canting");
    EXPECT_EQ(data->Map1[0].EventPos, (std::vector<engine::Vector3>{{1, 2.5f, 0}, {0, 0, -3}}));
    EXPECT_TRUE(data->Map0.empty());
    EXPECT_EQ(data->Defaults[0].ItemId, 2);
}

TEST(JsonRecordTest, WritesMembersInDeclarationOrder)
{
    // The 1000 passed to the constructor comes out as RewardValue. Members that were not set are
    // written as well, so the text lists the complete record.
    GF::TaskData task(0, 1000);
    task.Index = 4;
    task.Des1 = "M1label";
    EXPECT_EQ(JsonRecord::Write(task),
              R"({"Index":4,"Des1":"M1label","Des2":"","TaskType":0,"Target":"","Level":0,"Number":0,)"
              R"("RewardType":0,"RewardValue":1000,"IsComplete":false,"Eid":""})");
    GF::AdsBoxGroup group;
    // The float 0.1 has to be written as 0.1, without the extra digits that a conversion to double
    // would bring out.
    group.Group.push_back({{{1, 0.1f, 30}}});
    EXPECT_EQ(JsonRecord::Write(group), R"({"Group":[{"Rewards":[{"Type":1,"Num":0.1,"Weight":30}]}]})");
}

TEST(JsonRecordTest, WrittenRecordsReadBackEqual)
{
    // The chosen values differ from the defaults, since a member lost on the way would otherwise
    // go unnoticed. GodManTips starts as true and is therefore set to false.
    GF::Config config;
    config.Map3Exp = {12.5f, 40.f, 90.f, 160.f};
    config.MaxSDK = "sdk";
    config.GodManTips = false;
    const auto back = JsonRecord::Parse<GF::Config>(JsonRecord::Write(config));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Map3Exp, config.Map3Exp);
    EXPECT_EQ(back->MaxSDK, "sdk");
    EXPECT_FALSE(back->GodManTips);
}

TEST(JsonRecordTest, BadInputIsRejectedWithItsPlace)
{
    struct Case {
        const char* json;
        const char* fragment;
    };
    const Case cases[] = {
        {"", "line 1, column 1"},
        {"{\n  \"AdsDelay\": 3,\n  \"FiveStaff\": ,\n}", "line 3, column 16"},
        // The library refuses the number itself; the place is still named.
        {"{\n  \"AdsDelay\": 1e999\n}", "line 2, column 19: number overflow parsing '1e999'"},
        {R"({"AdsDelay": "3"})", "field AdsDelay: expected an integer"},
        {R"({"AdsDelay": 3.5})", "field AdsDelay: expected an integer"},
        {R"({"AdsDelay": 99999999999})", "field AdsDelay: expected an integer in range"},
        {R"({"GodManTips": 1})", "field GodManTips: expected true or false"},
        {R"({"Map1Exp": [1, "x"]})", "field Map1Exp[1]: expected a number"},
        {R"({"Map1Exp": 5})", "field Map1Exp: expected an array"},
        {"[1, 2]", "field (top): expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // The result must be empty and the message filled in. The check looks for a fragment, so
        // the text around it may change.
        EXPECT_FALSE(JsonRecord::Parse<GF::Config>(c.json, &error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
    std::string error;
    // The path counts elements from 0. The empty first element is accepted with its defaults, so
    // the error belongs to the second one, Data[1].
    EXPECT_FALSE(JsonRecord::Parse<GF::Serialization<GF::TaskData>>(R"({"Data": [{}, {"Index": "4"}]})", &error));
    EXPECT_NE(error.find("field Data[1].Index"), std::string::npos) << error;
}

TEST(JsonRecordTest, WholeNumbersWrittenAsFloatsReadAsIntegers)
{
    // What counts is the value and not the notation: 4.0 and 1e1 are whole and become 4 and 10,
    // while 3.5 is refused for the same kind of member.
    const auto config = JsonRecord::Parse<GF::Config>(R"({"AdsDelay": 4.0, "ExamScore": [1e1, 20]})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->AdsDelay, 4);
    EXPECT_EQ(config->ExamScore, (std::vector<int>{10, 20}));
}

}  // namespace
