/*
 * Checks the data manager against small content files: what Init loads, how lookups answer for
 * unknown keys, and how toasts, names, find events and ads boxes are drawn. Each test steers the
 * manager through the fake host and the saved preferences, both of which it consults again on
 * later calls. Random draws are repeated and compared as sets, or narrowed until one result is
 * possible. A second fixture points at unreadable content to check the defaults.
 */
#include "DataManagerFixture.h"
#include "data/JsonRecord.h"
#include "data/Serialization.h"

#include <set>

namespace {

using datatest::DataManagerFixture;

class DataManagerTest : public DataManagerFixture {
protected:
    // Runs before each test body, so the tests start with loaded data and change host values
    // afterwards.
    DataManagerTest() { EXPECT_TRUE(Init()); }
};

TEST_F(DataManagerTest, InitReadsEveryDataFile)
{
    EXPECT_EQ(manager.config.AdsDelay, 4);
    EXPECT_EQ(manager.config.FiveStaff, 3);
    EXPECT_EQ(manager.toastDatas.size(), 3u);
    EXPECT_EQ(manager.dailyDatas.size(), 7u);
    EXPECT_EQ(manager.normalEventDatas.size(), 2u);
    EXPECT_TRUE(manager.npcEventDatas.empty());
    EXPECT_EQ(manager.pickEventDatas.size(), 1u);
    EXPECT_EQ(manager.adsParameters.size(), 2u);
    EXPECT_EQ(manager.localNotificationDatas.at(0).Times, 1);
    EXPECT_EQ(manager.findDatas.Defaults.size(), 3u);
    EXPECT_EQ(manager.dicName.MaleName.size(), 2u);
    EXPECT_TRUE(manager.adsBoxGroup.Group.empty());  // read by GetAdsBox only
}

TEST_F(DataManagerTest, LookupsByIdAndOutOfRange)
{
    // Event ids are compared as text, so "03" does not find event "3".
    ASSERT_NE(manager.GetNormalEventData("3"), nullptr);
    EXPECT_EQ(manager.GetNormalEventData("3")->DailyLimit, 2);
    EXPECT_EQ(manager.GetNormalEventData("03"), nullptr);
    ASSERT_NE(manager.GetAdsParameter(8), nullptr);
    EXPECT_FLOAT_EQ(manager.GetAdsParameter(8)->Parameter4, 120.f);
    EXPECT_EQ(manager.GetAdsParameter(6), nullptr);

    manager.GetDailyData(6).IsGet = 1;
    EXPECT_EQ(manager.dailyDatas[6].IsGet, 1);
    EXPECT_FLOAT_EQ(manager.GetDailyData(6).RewardNumber, 700.5f);
    engine::LogCapture log;
    // Seven days are indexed 0 to 6, so 7 is one past the end. Both days get a placeholder record,
    // and the 5 written into it for day 7 must be gone when day -1 and later day 8 are asked for.
    for (int day : {7, -1}) {
        GF::DailyData& none = manager.GetDailyData(day);
        EXPECT_EQ(none.RewardNumber, 0.f);
        none.RewardNumber = 5.f;  // a caller writing into it changes no real day
    }
    EXPECT_EQ(manager.GetDailyData(8).RewardNumber, 0.f);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no daily reward for day 7"));
}

TEST_F(DataManagerTest, MapExpFollowsTheMapIndex)
{
    // An index without a map, such as 3 or -1, gives an empty list instead of a neighbouring map's
    // values.
    const std::pair<int, std::vector<float>> cases[] = {
        {0, {1, 2, 3, 4}}, {1, {5, 6, 7, 8}}, {2, {9, 10, 11, 12}}, {3, {}}, {-1, {}}};
    for (const auto& [index, exp] : cases) {
        host.sceneIndex = index;
        EXPECT_EQ(manager.GetMapExp(), exp) << index;
    }
}

TEST_F(DataManagerTest, ToastsDrawByProbability)
{
    // The first text holds a backslash followed by the letter n, two characters that GetToastMsg
    // turns into a real line break.
    host.texts = {{"501", "first\\nline"}, {"502", "second"}};
    std::set<std::string> seen;
    // The draw is random, so it is repeated forty times to let both texts of toast 2 turn up. The
    // set drops the repeats.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(manager.GetToastMsg(1), "");
        seen.insert(manager.GetToastMsg(2));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"first\nline", "second"}));
    EXPECT_EQ(manager.GetToastMsg(3), "");   // no texts to draw from
    EXPECT_EQ(manager.GetToastMsg(99), "");  // no row
}

TEST_F(DataManagerTest, OneSurnameAndOneNameRepeatAfterTenTries)
{
    // LeeTom is the one combination available for argument 1. After the first call no unused name
    // is left, so the search gives up and hands out the duplicate, which is recorded again each
    // time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(manager.GetNpcName(1), "LeeTom");
    }
    EXPECT_EQ(manager._dicNames, (std::vector<std::string>(3, "LeeTom")));
    // Removal takes out one entry, not all equal ones, so three become two. The shortened list is
    // also written to the preferences at once, under a key that ends in the scene index.
    manager.RemoveNpcName("LeeTom");
    EXPECT_EQ(manager._dicNames.size(), 2u);
    const auto saved = GF::JsonRecord::Parse<GF::Serialization<std::string>>(prefs().getString("DicName0"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Data, manager._dicNames);
}

TEST_F(DataManagerTest, NamesAvoidThoseInUse)
{
    // Both arguments lead to the same two names, so the second call must avoid whatever the first
    // one took. Either may come first, hence the comparison as sets.
    const std::string a = manager.GetNpcName(0);
    const std::string b = manager.GetNpcName(2);
    EXPECT_EQ((std::set<std::string>{a, b}), (std::set<std::string>{"LeeAnn", "LeeBea"}));
}

TEST_F(DataManagerTest, NamesOfALanguageWithoutSurnames)
{
    // When one half of a name has no entries for the language, the other half is returned alone:
    // the given name for 41, the surname for 40.
    host.language = 41;
    EXPECT_EQ(manager.GetNpcName(1), "偉");
    host.language = 40;
    EXPECT_EQ(manager.GetNpcName(1), "王");  // no given names in that language
}

TEST_F(DataManagerTest, RemovingAnUnknownNameChangesNothing)
{
    // One name is in use, so an unchanged size of 1 shows that the failed removal did not take out
    // another entry.
    manager.GetNpcName(1);
    engine::LogCapture log;
    manager.RemoveNpcName("Nobody");
    EXPECT_EQ(manager._dicNames.size(), 1u);
    EXPECT_TRUE(log.contains("not found staff name byNobody"));
}

TEST_F(DataManagerTest, ChangeSceneLoadsTheNamesOfTheNewMap)
{
    // This name belongs to map 0 and must disappear from memory once the names of map 1 are
    // loaded.
    manager.GetNpcName(1);
    prefs().setString("DicName1", R"({"Data":["A","B"]})");
    host.sceneIndex = 1;
    manager.ChangeScene();
    EXPECT_EQ(manager._dicNames, (std::vector<std::string>{"A", "B"}));
    // Nothing is saved for map 2, so the list has to become empty instead of keeping A and B from
    // map 1.
    host.sceneIndex = 2;
    manager.ChangeScene();
    EXPECT_TRUE(manager._dicNames.empty());

    // The text is cut off in the middle of an array. The scene index is still 2, so ChangeScene
    // reads this key, reports it and leaves the list empty.
    prefs().setString("DicName2", "{\"Data\": [");
    engine::LogCapture log;
    manager.ChangeScene();
    EXPECT_TRUE(manager._dicNames.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "saved DicName2 is unreadable"));
}

TEST_F(DataManagerTest, ScriptedFindEventsComeFirstOnAnyMap)
{
    // The gain of a find event follows the total gain at half its value: 300 gives the 150
    // expected below.
    host.totalGain = 300.f;
    // The scripted events are taken in order across maps, one per call, and the position is kept
    // in FindEventId. Three calls move it from 0 to 3, whichever map each call is made on.
    const struct {
        int map;
        int eventId;
        float x;
        const char* item;
    } expected[] = {{0, 0, 2, "bag"}, {1, 21, 22, "key"}, {2, 10, 10, "key"}};
    for (const auto& e : expected) {
        host.sceneIndex = e.map;
        const std::optional<GF::FindEventData> event = manager.GetFindEventData();
        ASSERT_TRUE(event);
        EXPECT_EQ(event->Event.Id, e.eventId);
        EXPECT_EQ(event->Pos.x, e.x);
        EXPECT_EQ(event->ItemData.ResName, e.item);
        EXPECT_FLOAT_EQ(event->Gain, 150.f);
    }
    EXPECT_EQ(prefs().getInt("FindEventId"), 3);

    host.sceneIndex = 0;
    // With the script used up, events are drawn from the map's list. A building at level 0 counts
    // as not built, so M1b is the one candidate for all five draws, and the counter stays at 3.
    host.buildingLevels = {{"M1a", 0}, {"M1b", 1}};
    for (int i = 0; i < 5; ++i) {
        const std::optional<GF::FindEventData> drawn = manager.GetFindEventData();
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->Event.BuildingId, "M1b");
        EXPECT_EQ(drawn->Pos.x, 3.f);
    }
    EXPECT_EQ(prefs().getInt("FindEventId"), 3);
}

TEST_F(DataManagerTest, DrawnFindEventsUseTheListOfTheirMap)
{
    // A counter of 3 stands past the three scripted events, so the calls go straight to the draw.
    prefs().setInt("FindEventId", 3);
    // All three buildings count as built at the same time, so the scene index alone decides which
    // one is found.
    host.buildingLevels = {{"M1a", 1}, {"M2a", 1}, {"M3a", 1}};
    const std::pair<int, std::string> cases[] = {{0, "M1a"}, {1, "M2a"}, {2, "M3a"}};
    for (const auto& [map, building] : cases) {
        host.sceneIndex = map;
        const std::optional<GF::FindEventData> event = manager.GetFindEventData();
        ASSERT_TRUE(event) << map;
        EXPECT_EQ(event->Event.BuildingId, building);
    }
}

TEST_F(DataManagerTest, NoFindEventWhileNoBuildingOfTheListIsBuilt)
{
    prefs().setInt("FindEventId", 3);
    host.buildingLevels = {{"M2a", 1}};  // built, but on another map's list
    EXPECT_FALSE(manager.GetFindEventData());
}

TEST_F(DataManagerTest, AdsBoxIsReadAgainForEveryDraw)
{
    // The two groups hold one and two rewards, so the size tells which was drawn. A final count of
    // two groups after twenty reads shows that each read replaces the groups instead of adding to
    // them.
    std::set<std::size_t> sizes;
    for (int i = 0; i < 20; ++i) {
        sizes.insert(manager.GetAdsBox().Rewards.size());
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{1, 2}));
    EXPECT_EQ(manager.adsBoxGroup.Group.size(), 2u);
}

// Uses the same wiring on damaged content. Init is left to the test, because it is expected to
// return false and the log has to be captured first.
class BrokenDataManagerTest : public DataManagerFixture {
protected:
    BrokenDataManagerTest() : DataManagerFixture(DS_FIXTURES_DIR "/data/broken") {}
};

TEST_F(BrokenDataManagerTest, UnreadableFilesLeaveDefaultsAndSaySo)
{
    engine::LogCapture log;
    // 9 is not the default, so finding 3 afterwards proves that a failed read resets the record
    // instead of leaving the old values.
    manager.config.AdsDelay = 9;
    EXPECT_FALSE(Init());
    EXPECT_EQ(manager.config.AdsDelay, 3);
    EXPECT_TRUE(manager.config.GodManTips);
    EXPECT_TRUE(manager.dailyDatas.empty());
    EXPECT_TRUE(manager.findDatas.Map0.empty());
    // Three different files are reported in one run, so Init carries on after a file fails and
    // returns false at the end.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GameData/Config.json: parse error at line 2"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GameData/Daily.json: field Data[0].IsGet"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GameData/ToastData.json: cannot read the file"));
    // Lookups on the empty data stay defined.
    EXPECT_EQ(manager.GetToastMsg(1), "");
    EXPECT_FALSE(manager.GetFindEventData());
    EXPECT_TRUE(manager.GetAdsBox().Rewards.empty());
    EXPECT_EQ(manager.GetNpcName(1), "");
}

}  // namespace
