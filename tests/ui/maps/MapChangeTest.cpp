#include "../UiGame.h"

#include "app/ScriptDriver.h"
#include "data/JsonRecord.h"
#include "engine/app/BaseComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/procedures/GameEntry.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/StaffData.h"
#include "ui/maps/MapGuideChildOne.h"
#include "ui/maps/UICloud.h"
#include "ui/maps/UIMapGuide.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using uitest::UiGame;

namespace {

// Stars stored for the maps not played (map 1's own come from its buildings), the guides of
// the first map change already seen unless a test wants them.
UiGame::Options School(int map2Stars, int map3Stars, bool firstChange = false)
{
    UiGame::Options options;
    options.stored["Map2StarCount"] = map2Stars;
    options.stored["Map3StarCount"] = map3Stars;
    options.stored["ExamGuide"] = 1;
    if (!firstChange) options.stored["Map2Guide"] = 1;
    // A receptionist at the first desk, so students enrol on map 1.
    GF::StaffData hire;
    hire.Star = 1;
    hire.Sex = 2;
    hire.ObjName = "qiantai1_2";
    hire.Name = "Lin";
    hire.Type = "M1qiantai";
    hire.BID = "M1baomingchu";
    hire.EID = "M1baomingtai0";
    options.storedText[hire.EID + "CurStaff"] = GF::JsonRecord::Write(hire);
    return options;
}

bool Started(UiGame& game) { return game.RunToMainScreen() && game.RunUntil([] { return !UiGame::Loading(); }); }

UIMapGuide* OpenList()
{
    UiGame::Main()->OnSceneClick();
    return UiGame::Panel<UIMapGuide>(EUITYPE::UIMapGuide);
}

MapGuideChildOne* Card(UIMapGuide& list, int rowId)
{
    for (const auto& row : list.coms)
        if (row && row->id == rowId) return row.get();
    return nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

UIBase* Focused() { return UIManager::Instance->CurrentUI.get(); }

// Taps the card's go button and plays the cloud through; true once the other map's main
// screen is up and the cloud gone; with `saving`, the game saves at every frame of the cloud.
bool ChangeMap(UiGame& game, int rowId, bool saving = false)
{
    UIMapGuide* list = OpenList();
    if (!list) return false;
    game.RunFor(0.3f);
    MapGuideChildOne* card = Card(*list, rowId);
    if (!card || !Shown(card->btnGo)) return false;
    card->btnGoBtn->onClick().invoke();
    return game.RunUntil([&] {
        if (saving) game.Manager().SaveData();
        return !UiGame::Panel<UICloud>(EUITYPE::UICloud) && UiGame::Main();
    }, 20.f);
}

int SceneOfRow(int rowId) { return rowId == 3 ? 2 : rowId == 2 ? 1 : 0; }

// The cards by the stars of all maps: lock tip with the stars needed, the go button, the
// marker of the map being played.
TEST(MapListTest, CardsLockByTheStarsOfAllMaps)
{
    struct Case {
        int map2Stars, map3Stars;
        std::map<int, bool> locked;  // by map-unlock row
    };
    const std::vector<Case> cases = {
        {0, 0, {{1, false}, {3, true}, {2, true}, {4, true}}},
        {0, 4, {{1, false}, {3, false}, {2, true}, {4, true}}},
        {5, 4, {{1, false}, {3, false}, {2, false}, {4, true}}},
        {10, 5, {{1, false}, {3, false}, {2, false}, {4, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.map2Stars) + "+" + std::to_string(c.map3Stars));
        UiGame game(School(c.map2Stars, c.map3Stars));
        ASSERT_TRUE(Started(game));
        UIMapGuide* list = OpenList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->coms.size(), 4u);
        EXPECT_EQ(list->coms[1]->id, 3) << "map 3 comes second";
        EXPECT_EQ(list->coms[2]->id, 2);
        const int total = game.Prefs().getInt("Map1StarCount", 0) + c.map2Stars + c.map3Stars;
        EXPECT_EQ(list->titleStartText->text(), std::to_string(total) + "/20");
        for (const auto& [rowId, locked] : c.locked) {
            SCOPED_TRACE("row " + std::to_string(rowId));
            MapGuideChildOne* card = Card(*list, rowId);
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->Locked(), locked);
            EXPECT_EQ(Shown(card->lockTip), locked);
            const bool current = rowId == 1;
            EXPECT_EQ(Shown(card->btnGo), !locked && !current);
            EXPECT_EQ(Shown(card->currentLocation), !locked && current);
            EXPECT_FALSE(card->titleText->text().empty());
        }
        EXPECT_EQ(Card(*list, 2)->lockTipText->text(), "9");
        EXPECT_EQ(Card(*list, 3)->lockTipText->text(), "4");
        // Stars of map 3 on its card.
        const MapGuideChildOne* map3 = Card(*list, 3);
        for (std::size_t k = 0; k < map3->starts.size(); ++k)
            EXPECT_EQ(Shown(map3->starts[k]), static_cast<int>(k) < c.map3Stars);
    }
}

// Go on each card, with and without the stars it needs: a locked map and the map to come
// change nothing; an open one changes map at speed 1 with the list closed before the cloud
// takes the focus. Saves during the cloud lose nothing of the map left.
TEST(MapChangeTest, GoChangesMapOnlyWhenUnlocked)
{
    struct Case {
        int map2Stars, map3Stars, rowId;
        bool changes;
    };
    const std::vector<Case> cases = {
        {0, 0, 3, false},  // map 3 needs 4 stars
        {0, 4, 3, true},
        {0, 4, 2, false},  // map 2 needs 9
        {5, 4, 2, true},
        {10, 5, 4, false},  // open, but no map yet: a toast
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.rowId) + " stars " + std::to_string(c.map2Stars + c.map3Stars));
        UiGame game(School(c.map2Stars, c.map3Stars));
        ASSERT_TRUE(Started(game));
        game.Manager().SetMoney(5000.f);
        game.RunFor(20.f);  // students come in
        game.Engine().time().setTimeScale(2.f);
        UIMapGuide* list = OpenList();
        ASSERT_NE(list, nullptr);
        game.RunFor(0.3f);
        MapGuideChildOne* card = Card(*list, c.rowId);
        ASSERT_NE(card, nullptr);
        card->OnClickGo();
        auto* cloud = UiGame::Panel<UICloud>(EUITYPE::UICloud);
        if (!c.changes) {
            EXPECT_EQ(cloud, nullptr);
            game.RunFor(2.f);
            EXPECT_EQ(MyClient::SceneIndex, 0);
            EXPECT_NE(UiGame::Panel<UIMapGuide>(EUITYPE::UIMapGuide), nullptr) << "the list stays";
            continue;
        }
        ASSERT_NE(cloud, nullptr);
        EXPECT_EQ(Focused(), cloud);
        EXPECT_EQ(game.Engine().time().timeScale(), 1.f) << "a speed-up ends with the change";
        // The list closed though the cloud took the focus at once.
        game.RunFor(0.35f);
        EXPECT_EQ(UiGame::Panel<UIMapGuide>(EUITYPE::UIMapGuide), nullptr);
        // Saves all through the cloud, before and after the main screen closes.
        const float money = game.Manager().Money();
        const int level = GF::Map::Instance->FindBuilding("M1baomingchu")->Level;
        const std::size_t students = game.Manager().Students.size();
        ASSERT_GT(students, 0u);
        ASSERT_TRUE(game.RunUntil([&] {
            game.Manager().SaveData();
            return !UiGame::Panel<UICloud>(EUITYPE::UICloud);
        }, 20.f));
        EXPECT_EQ(MyClient::SceneIndex, SceneOfRow(c.rowId));
        ASSERT_NE(UiGame::Main(), nullptr);
        EXPECT_GE(game.Prefs().getFloat("Map1Money", -1.f), money - 0.01f);
        // And back, saving all the way: map 1 as it was left.
        ASSERT_TRUE(ChangeMap(game, 1, true));
        EXPECT_EQ(MyClient::SceneIndex, 0);
        EXPECT_GE(game.Manager().Money(), money - 0.01f);
        EXPECT_EQ(GF::Map::Instance->FindBuilding("M1baomingchu")->Level, level);
        EXPECT_GE(game.Manager().Students.size(), students) << "students of map 1 lost";
    }
}

// The first change ever asks for guide 9 on arrival; later changes do not.
TEST(MapChangeTest, OnlyTheFirstChangeAsksForTheMapGuide)
{
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first change" : "a later change");
        UiGame game(School(0, 4, first));
        ASSERT_TRUE(Started(game));
        ASSERT_FALSE(game.Manager().IsInGuide);
        ASSERT_TRUE(ChangeMap(game, 3));
        EXPECT_EQ(game.RunUntil([] { return UIManager::Instance->GetUI(EUITYPE::UIGuide) != nullptr; }, 1.f), first);
    }
}

// Map 1's exam countdown, running when the map is left, writes nothing on map 3 and stands
// where it stopped.
TEST(MapChangeTest, ExamCountdownStopsWithItsMap)
{
    UiGame::Options options = School(0, 4);
    options.stored["Map1ExamCD"] = 100;
    UiGame game(options);
    ASSERT_TRUE(Started(game));
    game.Manager().SetMoney(1e7f);
    GF::Building* ground = GF::Map::Instance->FindBuilding("M1kemu2");
    ASSERT_NE(ground, nullptr);
    ground->Unlock();
    game.RunFor(3.f);
    ASSERT_LT(game.Prefs().getInt("Map1ExamCD", -1), 100) << "the countdown runs on map 1";
    ASSERT_TRUE(ChangeMap(game, 3));
    const int left = game.Prefs().getInt("Map1ExamCD", -1);
    const int map3 = game.Prefs().getInt("Map3ExamCD", -1);
    game.RunFor(5.f);
    EXPECT_EQ(game.Prefs().getInt("Map1ExamCD", -1), left);
    EXPECT_EQ(game.Prefs().getInt("Map3ExamCD", -1), map3) << "map 3 has no exam ground: its countdown is not running";
}

// The driver's script: map 1 to map 3 and back. Nothing of map 1 changes while it is away,
// and it comes back as it was left.
TEST(MapChangeScriptTest, MapOneLosesNothingAcrossAChangeAndBack)
{
    UiGame game(School(0, 4));
    ASSERT_TRUE(Started(game));
    app::ScriptDriver driver(game.Engine(), [&] { game.Tick(); });
    std::ifstream script(std::string(DS_SOURCE_DIR) + "/scripts/mapchange.jsonl");
    ASSERT_TRUE(script.good());
    std::vector<nlohmann::json> answers;
    std::vector<std::string> asked;
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line.front() == '#') continue;
        const nlohmann::json answer = nlohmann::json::parse(driver.Answer(line));
        EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        answers.push_back(answer);
        asked.push_back(line);
    }
    // Readings of one key by the order they were asked: [0] on map 1, [1] just after leaving,
    // [2] later on map 3, [3] back on map 1.
    std::map<std::string, std::vector<nlohmann::json>> readings;
    for (const nlohmann::json& a : answers)
        if (a.contains("key")) readings[a["key"].get<std::string>()].push_back(a["value"]);
    for (const char* key : {"M1baomingchu", "Map1CurStudentCount", "Map1TotalStudentCount", "Map1StudentData", "Map1ExamCD"}) {
        SCOPED_TRACE(key);
        const auto& r = readings[key];
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[1], r[2]) << "map 1's key changed while map 3 was played";
        EXPECT_EQ(r[2], r[3]) << "map 1 did not come back as it was left";
    }
    EXPECT_FALSE(readings["Map1StudentData"][1].is_null()) << "the students were saved";
    EXPECT_EQ(MyClient::SceneIndex, 0);
}

}  // namespace
