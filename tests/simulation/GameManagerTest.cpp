/*
 * Exercises the saved state of GameManager: what InitData loads from the preferences, what the
 * setters and SaveData write back, and which messages go out on the way. The usual path is to pick
 * a map through MyClient::SceneIndex, seed some preferences, call InitData and then read the
 * getters or the stored keys. The index has to be set before the call, because both loading and
 * storing choose their keys by it.
 */
#include "FacilityFixture.h"

#include "data/DRBuilding.h"

#include <gtest/gtest.h>

namespace simtest {
namespace {

using GameManagerState = FacilityTest;

TEST_F(GameManagerState, FirstEntryOfEachMapLoadsTheDefaults)
{
    struct Case {
        int map;
        float money;
    };
    for (const Case& c : {Case{0, 1000.f}, Case{1, 2000.f}, Case{2, 2000.f}}) {
        MyClient::SceneIndex = c.map;
        manager->InitData();
        EXPECT_FLOAT_EQ(manager->GetMoney(), c.money) << c.map;
        EXPECT_FLOAT_EQ(manager->GetDiamond(), 0.f);
        EXPECT_EQ(manager->GetStarCount(), 0);
        EXPECT_EQ(manager->ExamCD(), 180);
        EXPECT_EQ(manager->GetMaxStudentCount(), 40);
    }
}

TEST_F(GameManagerState, CapacityFollowsTheSchoolLevelAndTheSurpriseOnMapOne)
{
    // With NewVersion present, InitData takes the stored school level as it is. Level 4 gives 60
    // places, Superise01 adds 10 on map index 0, and index 1 at the same level stays at 60.
    prefs().setInt("NewVersion", 1);
    prefs().setInt("SchoolLevel0", 4);
    prefs().setInt("SchoolLevel1", 4);
    manager->InitData();
    EXPECT_EQ(manager->GetMaxStudentCount(), 60);
    prefs().setInt("Superise01", 1);
    manager->InitData();
    EXPECT_EQ(manager->GetMaxStudentCount(), 70);
    MyClient::SceneIndex = 1;
    manager->InitData();
    EXPECT_EQ(manager->GetMaxStudentCount(), 60);
}

TEST_F(GameManagerState, AnOldSaveGetsItsSchoolLevelFromItsStarsOnce)
{
    // The missing NewVersion key marks this save as old. Star keys count maps from 1 and school
    // level keys from 0, so Map1StarCount feeds SchoolLevel0.
    prefs().setInt("Map1StarCount", 3);
    manager->InitData();
    EXPECT_EQ(manager->GetMaxStudentCount(), 40);  // this load keeps its capacity
    EXPECT_EQ(prefs().getInt("SchoolLevel0"), 3);
    EXPECT_TRUE(prefs().hasKey("NewVersion"));
    manager->InitData();
    EXPECT_EQ(manager->GetMaxStudentCount(), 70);
}

TEST_F(GameManagerState, SettersStoreUnderTheMapsKeysAndAnnounce)
{
    auto& changes = scene().createObject("Changes").addComponent<Recorder>(
        std::vector<std::string>{"MSG_ChangeData", "MSG_ReCheckMoney"});
    MyClient::SceneIndex = 2;
    manager->SetMoney(12.5f);
    manager->SetStarCount(2);
    manager->SetTotalStudentCount(9);
    manager->SetDiamond(4.f);
    EXPECT_FLOAT_EQ(prefs().getFloat("Map3Money"), 12.5f);
    EXPECT_EQ(prefs().getInt("Map3StarCount"), 2);
    EXPECT_EQ(prefs().getInt("Map3TotalStudentCount"), 9);
    // Diamonds are stored without a map prefix, so one balance serves the different maps.
    EXPECT_FLOAT_EQ(prefs().getFloat("Diamond"), 4.f);
    EXPECT_EQ(changes.heard, (std::vector<std::string>{"MSG_ChangeData", "MSG_ReCheckMoney", "MSG_ChangeData",
                                                       "MSG_ChangeData", "MSG_ReCheckMoney"}));
    MyClient::SceneIndex = 5;  // no such map: nothing stored, still announced
    changes.heard.clear();
    manager->SetStarCount(4);
    EXPECT_FALSE(prefs().hasKey("Map6StarCount"));
    EXPECT_EQ(changes.heard, (std::vector<std::string>{"MSG_ChangeData"}));
}

TEST_F(GameManagerState, MoneyAndDiamondAccounting)
{
    manager->InitData();
    manager->AddMoney(50.f);
    manager->UseMoney(1200.f);
    EXPECT_FLOAT_EQ(manager->GetMoney(), -150.f);  // spending does not test the balance
    // Income is summed apart from the balance: the 50 added counts, the 1200 spent is not taken
    // off.
    EXPECT_FLOAT_EQ(manager->EarnMonry, 50.f);

    manager->AddDiamond(3.f);
    manager->AddDiamond(4.f);
    // Diamonds are credited later, and the second call must add to the pending 3 instead of
    // replacing it, or the result would be 4.
    EXPECT_FLOAT_EQ(manager->GetDiamond(), 0.f);
    frames(2);
    EXPECT_FLOAT_EQ(manager->GetDiamond(), 7.f);

    // The maximum is set first because the current count is capped against it: 45 becomes 40, and
    // the capped value is what gets stored.
    manager->SetMaxStudentCount(40);
    manager->SetCurStudentCount(45);
    EXPECT_EQ(manager->GetCurStudentCount(), 40);
    EXPECT_EQ(prefs().getInt("Map1CurStudentCount"), 40);
}

TEST_F(GameManagerState, CountersAreSavedUnderTheMapIndex)
{
    MyClient::SceneIndex = 1;
    manager->MiniGameTimes = 2;
    manager->EarnMonry = 7.5f;
    manager->SaveData();
    // These keys start with the bare index, so map index 1 gives "1MiniGameTimes", while the
    // setters would write under "Map2".
    EXPECT_EQ(prefs().getInt("1MiniGameTimes"), 2);
    EXPECT_FLOAT_EQ(prefs().getFloat("1EarnMonry"), 7.5f);
    prefs().setFloat("1EarnMonry", std::numeric_limits<float>::infinity());
    manager->InitData();
    EXPECT_EQ(manager->MiniGameTimes, 2);
    EXPECT_FLOAT_EQ(manager->EarnMonry, 0.f);  // a damaged value reads as absent
}

TEST_F(GameManagerState, TheForcedBreakdownComesOnceWhenTheGarageBecomesAffordable)
{
    prefs().setInt("M1kemu2", 1);
    school();
    manager->InitData();
    manager->SetStarCount(3);
    manager->SetMoney(799.f);
    EXPECT_TRUE(recorder->heard.empty() || recorder->heard.back() != "MSG_CarBreak");
    recorder->heard.clear();
    // The threshold is 800: 799 sent nothing, 800 sends the message, and 900 must not send it
    // again.
    manager->SetMoney(800.f);
    manager->SetMoney(900.f);
    EXPECT_EQ(std::count(recorder->heard.begin(), recorder->heard.end(), "MSG_CarBreak"), 1);
    EXPECT_TRUE(manager->CanBreak);
    EXPECT_EQ(prefs().getInt("CanBreak"), 1);
    // The recorder is not cleared here, so a count still at 1 proves that the reload did not rearm
    // the breakdown.
    manager->InitData();
    manager->SetMoney(1000.f);
    EXPECT_EQ(std::count(recorder->heard.begin(), recorder->heard.end(), "MSG_CarBreak"), 1);
}

TEST_F(GameManagerState, FacilitySignatureByMap)
{
    prefs().setInt("M1kemu2", 1);
    school();
    EXPECT_EQ(GameManager::GetPassword(), "0100");
    MyClient::SceneIndex = 1;
    EXPECT_EQ(GameManager::GetPassword(), "0000");
    MyClient::SceneIndex = 2;
    EXPECT_EQ(GameManager::GetPassword(), "1111");
}

}  // namespace
}  // namespace simtest
