/*
 * Holds the current map's counters in memory, mirrors them to the preferences store and swaps the
 * map tree on each map entry. Most setters write the member, then the store, then announce, so
 * listeners read the new value. Reload leads to _Start, which stops running routines, clears the
 * people lists, loads the state with InitData and starts GameStart. GameStart replaces the tree
 * and, once the GUIDE key exists, calls Begin, which totals the experience and starts events and
 * students. MyClient::SceneIndex must name the new map before Reload, because the keys and the
 * tree are chosen by it.
 */
#include "simulation/GameManager.h"

#include "data/DRBuilding.h"
#include "data/StoredValue.h"
#include "engine/camera/Camera.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/procedures/ProcedureChangeScene.h"
#include "framework/ui/UIManager.h"
#include "framework/util/GFUtil.h"
#include "simulation/MapDataHost.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Equipment.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/student/Student.h"

#include <cmath>
#include <cstdlib>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

// Indices 0 to 2 are the maps with their own saved values; with any other index, setters for
// per-map values change memory only.
bool OnAMap() { return MyClient::SceneIndex >= 0 && MyClient::SceneIndex <= 2; }

// A hand-edited or damaged save can hold a float that is no number; such a value is absent.
float StoredFloat(const std::string& key, float fallback)
{
    // The fallback serves both a missing key and an unreadable number.
    return GF::StoredValue::ReadNumber(prefs(), key).value_or(fallback);
}

void StoreInt(std::string_view name, int value)
{
    // Off a map, MapKey gives an empty string, so without this test every counter would be written
    // under the same empty key.
    if (OnAMap()) prefs().setInt(GameManager::MapKey(name), value);
}

// A building of the current map by name, without the lookup's error for maps lacking it.
const GF::Building* BuildingNamed(std::string_view name)
{
    const GF::Map* map = GF::Map::Instance.get();
    return map ? map->FindBuilding(name) : nullptr;
}

std::string LevelText(std::string_view building)
{
    // A building that is not found counts as level 0, so the text still has an entry for it.
    const GF::Building* b = BuildingNamed(building);
    return std::to_string(b ? b->Level : 0);
}

}  // namespace

std::string GameManager::MapKey(std::string_view name)
{
    if (!OnAMap()) return {};
    // The index counts from 0 but the key from 1: index 0 with "Money" gives "Map1Money".
    return "Map" + std::to_string(MyClient::SceneIndex + 1) + std::string(name);
}

// Unlike MapKey, this uses the raw index and has no range check: index 1 with "TestTimes" gives
// "1TestTimes".
std::string GameManager::IndexKey(std::string_view name) { return std::to_string(MyClient::SceneIndex) + std::string(name); }

void GameManager::fields(engine::FieldVisitor& v)
{
    v.field("ExamProgress", ExamProgress);
    v.field("objMaps", objMaps);
    v.field("NpcEventInterval", NpcEventInterval);
    v.field("NpcEventPro", NpcEventPro);
    v.field("objMiniGame", objMiniGame);
    v.field("objMiniGame3", objMiniGame3);
}

void GameManager::awake()
{
    ComponentEx::awake();
    Instance = this;
    GF::ProcedureChangeScene::SetMapHost(this);
    MapDataHost::Install();
}

void GameManager::onDestroy()
{
    // Saved first, while this object and its lists are still whole.
    SaveData();
    for (engine::Tween* t : {&_npcEventRoll, &_enterMiniGame, &_returnToMap}) t->kill();
    // Cleared only if this manager is still the registered host, so one registered later keeps its
    // place; Instance follows the same rule below.
    if (GF::ProcedureChangeScene::MapHost() == this) GF::ProcedureChangeScene::SetMapHost(nullptr);
    MapDataHost::Uninstall();
    if (Instance.get() == this) Instance = nullptr;
    ComponentEx::onDestroy();
}

void GameManager::onApplicationPause(bool paused)
{
    if (paused) SaveData();
}

void GameManager::Announce(const char* name) { GF::MVC::Facade::getInstance()->SendNotification(name); }

void GameManager::Announce(const char* name, bool body)
{
    GF::MVC::Facade::getInstance()->SendNotification(name, GF::MVC::NotificationValue(body));
}

void GameManager::SetMoney(float value)
{
    _money = value;
    if (OnAMap()) prefs().setFloat(MapKey("Money"), value);
    // Runs after _money is set, because the check compares the new amount with the garage's cost.
    CheckForcedBreak();
    Announce(GF::MVC::MSG::ChangeData);
    Announce(GF::MVC::MSG::ReCheckMoney);
}

void GameManager::SetDiamond(float value)
{
    _diamond = value;
    // Diamonds use one key shared by all maps, whereas money is kept per map.
    prefs().setFloat("Diamond", value);
    Announce(GF::MVC::MSG::ChangeData);
    Announce(GF::MVC::MSG::ReCheckMoney);
}

void GameManager::SetStarCount(int value)
{
    _starCount = value;
    StoreInt("StarCount", value);
    Announce(GF::MVC::MSG::ChangeData);
}

void GameManager::SetMaxStudentCount(int value)
{
    _maxStudentCount = value;
    StoreInt("MaxStudentCount", value);
    Announce(GF::MVC::MSG::ChangeData);
}

void GameManager::SetCurStudentCount(int value)
{
    _curStudentCount = value;
    StoreInt("CurStudentCount", value);
    Announce(GF::MVC::MSG::ChangeData);
}

void GameManager::SetGraduateStudentCount(int value)
{
    _graduateStudentCount = value;
    StoreInt("GraduateStudentCount", value);
    Announce(GF::MVC::MSG::ChangeData);
}

void GameManager::SetTotalStudentCount(int value)
{
    // Stored without a ChangeData notice, as is the exam countdown; a display of either has to
    // refresh by other means.
    _totalStudentCount = value;
    StoreInt("TotalStudentCount", value);
}

void GameManager::SetExamCD(int value)
{
    _examCD = value;
    StoreInt("ExamCD", value);
}

int GameManager::GetCurStudentCount()
{
    // Reading can therefore write and announce. The setter stores the clamped value before
    // announcing, so a listener that calls back here finds it within capacity and does not clamp
    // again.
    if (_curStudentCount > _maxStudentCount) SetCurStudentCount(_maxStudentCount);
    return _curStudentCount;
}

void GameManager::AddMoney(float money)
{
    // Counts income only: UseMoney leaves it alone. It reaches the store with SaveData, while the
    // balance is stored at once.
    EarnMonry += money;
    SetMoney(_money + money);
}

void GameManager::UseMoney(float money) { SetMoney(_money - money); }

void GameManager::AddDiamond(float diamond, float /*delay*/) { startRoutine(Delay2AddDiamond(diamond)); }

engine::Routine GameManager::Delay2AddDiamond(float diamond)
{
    // The sum is formed after the wait, so several gifts made in one frame add up instead of
    // overwriting each other.
    co_await engine::Wait::nextFrame();
    SetDiamond(_diamond + diamond);
}

int GameManager::CapacityFor(int schoolLevel, bool surprise)
{
    // Level 6, the default, gives 40. Level 4 with the surprise gives 40 + 10 x (2 + 1) = 70.
    return 40 + 10 * (std::abs(schoolLevel - 6) + (surprise ? 1 : 0));
}

void GameManager::InitData()
{
    const int index = MyClient::SceneIndex;
    // Loaded before the money, since SetMoney runs CheckForcedBreak, which could otherwise
    // announce the break again.
    CanBreak = prefs().hasKey("CanBreak");
    SetDiamond(StoredFloat("Diamond", 0.f));
    SetMoney(StoredFloat(MapKey("Money"), index == 0 ? 1000.f : 2000.f));
    SetStarCount(prefs().getInt(MapKey("StarCount"), 0));
    SetCurStudentCount(prefs().getInt(MapKey("CurStudentCount"), 0));
    SetGraduateStudentCount(prefs().getInt(MapKey("GraduateStudentCount"), 0));
    SetTotalStudentCount(prefs().getInt(MapKey("TotalStudentCount"), 0));
    SetExamCD(prefs().getInt(MapKey("ExamCD"), 180));

    const int level = prefs().getInt("SchoolLevel" + std::to_string(index), 6);
    const bool surprise = index == 0 && prefs().hasKey("Superise01");
    // Capacity is worked out from the level on each load; the stored MaxStudentCount is not read
    // back here.
    SetMaxStudentCount(CapacityFor(level, surprise));
    // The flag lets this run once per store. It derives the school level from the stars: 2 stars
    // store |2 - 6| = 4, and no stars store the default 6.
    if (!prefs().hasKey("NewVersion")) {
        prefs().setInt("NewVersion", 1);
        prefs().setInt("SchoolLevel" + std::to_string(index), std::abs(_starCount - 6));
    }

    MiniGameTimes = prefs().getInt(IndexKey("MiniGameTimes"), 0);
    BigMiniGameTimes = prefs().getInt(IndexKey("BigMiniGameTimes"), 0);
    TestTimes = prefs().getInt(IndexKey("TestTimes"), 0);
    EarnMonry = StoredFloat(IndexKey("EarnMonry"), 0.f);
}

void GameManager::SaveData()
{
    // Between a map entry and Begin the lists belong to the map left (saved by the change of
    // map already), and once the tree is gone their people are too: writing them then would
    // put the old map's students, or none, under this map's keys.
    if (_studentsInPlay && objCurMap && OnAMap()) {
        prefs().setString(MapKey("StudentData"), StudentListJson(Students));
        prefs().setString(MapKey("TemporaryData"), StudentListJson(TemporaryStudents));
    }
    // The play counters do not depend on the lists, so they are written even when the lists are
    // skipped.
    prefs().setInt(IndexKey("MiniGameTimes"), MiniGameTimes);
    prefs().setInt(IndexKey("BigMiniGameTimes"), BigMiniGameTimes);
    prefs().setInt(IndexKey("TestTimes"), TestTimes);
    prefs().setFloat(IndexKey("EarnMonry"), EarnMonry);
}

void GameManager::CheckForcedBreak()
{
    // Once per installation: the first time map 1 can afford the garage without having built it.
    if (MyClient::SceneIndex != 0 || CanBreak || _starCount < 3) return;
    const GF::Building* course = BuildingNamed("M1kemu2");
    const GF::Building* garage = BuildingNamed("M1weixiuchang");
    if (!course || !garage || !garage->Data || course->Level < 1 || garage->Level != 0) return;
    if (_money < static_cast<float>(garage->Data->Cost())) return;
    // Set before the announcement, so a listener that changes the money comes back into this check
    // and leaves at its first test.
    CanBreak = true;
    prefs().setInt("CanBreak", 1);
    Announce(GF::MVC::MSG::CarBreak);
}

std::string GameManager::GetPassword()
{
    switch (MyClient::SceneIndex) {
    case 0:
        // Levels are joined as text: 2, 1, 0 and 0 give "2100".
        return LevelText("M1kemu1") + LevelText("M1kemu2") + LevelText("M1kemu3") + LevelText("M1kemu4");
    case 1:
        // Two levels are read here and "00" fills the other two places.
        return LevelText("M2kemu1") + LevelText("M2kemu2") + "00";
    default:
        return "1111";
    }
}

void GameManager::Reload()
{
    // The client may have woken after us and taken the data manager back.
    MapDataHost::Install();
    _Start();
}

void GameManager::_Start()
{
    // A GameStart still waiting from an earlier entry would otherwise go on and build a second
    // tree.
    stopAllRoutines();
    RemoveBus();
    // The people listed went with the map left; its lists were saved before the change.
    _studentsInPlay = false;
    Students.clear();
    TemporaryStudents.clear();
    Npcs.clear();
    InitData();
    startRoutine(GameStart(), "GameStart");
}

void GameManager::RemoveBus()
{
    // A bus on its way is a child of this object and would unload onto the next map, its
    // routine stopped; it goes with the map it came to (its move dies with it).
    std::vector<engine::GameObject*> buses;
    // Buses are gathered first, since destroying a child during the walk could shift the indices
    // and skip one.
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        if (engine::GameObject* child = gameObject().child(i); child && child->name() == "temporaryCar(Clone)")
            buses.push_back(child);
    for (engine::GameObject* bus : buses) gameObject().scene().destroyImmediate(*bus);
}

engine::Routine GameManager::GameStart()
{
    engine::Scene& scene = gameObject().scene();
    if (engine::GameObject* old = objCurMap.get()) {
        scene.destroy(*old);
        // Lets the old tree go before the new one is built; the first entry has no tree and does
        // not wait.
        co_await engine::Wait::endOfFrame();
    }
    // Cleared before the template is checked, so an entry that fails leaves no tree and SaveData
    // skips the lists.
    objCurMap = nullptr;
    const int index = MyClient::SceneIndex;
    const engine::Template* tree =
        index >= 0 && index < static_cast<int>(objMaps.size()) ? objMaps[static_cast<std::size_t>(index)].get() : nullptr;
    if (!tree) {
        const std::string named = index >= 0 && index < static_cast<int>(objMaps.size())
                                      ? "names '" + objMaps[static_cast<std::size_t>(index)].name() + "', which is not in the content"
                                      : "has no entry";
        MyDebug::LogError("GameManager: objMaps[" + std::to_string(index) + "] " + named + "; map " +
                          std::to_string(index + 1) + " is not built");
        co_return;
    }
    objCurMap = &tree->instantiate(scene);
    co_await engine::Wait::endOfFrame();
    engine::Camera* camera = engine::Camera::main();
    objCamera = camera ? &camera->gameObject() : nullptr;
    // Begin itself stores GUIDE, so on a first play the key is absent and the start of play is
    // left to another caller.
    if (prefs().hasKey("GUIDE")) Begin();
}

void GameManager::Begin()
{
    int total = 0;
    int current = 0;
    if (GF::Map* map = GF::Map::Instance.get()) {
        for (const engine::Ref<GF::Building>& ref : map->Buildings) {
            const GF::Building* b = ref.get();
            if (!b) continue;
            // Each building adds 20 to the total whatever its level, and 20 per level to the
            // current value; equipment adds its level count and its level. A level 1 building with
            // one item at level 2 of 3 gives 23 and 22.
            total += 20;
            current += 20 * b->Level;
            for (const engine::Ref<GF::Equipment>& e : b->Equipments) {
                if (!e) continue;
                total += e->LevelCount();
                current += e->Level;
            }
        }
    }
    // DefaultExp comes off both sums, so the gap between them stays the same; with no map both end
    // at minus DefaultExp.
    TotalExp = total - DefaultExp;
    curExp = current - DefaultExp;

    GF::GFUtil::Instance().Delay2Do(0.02f, [] {
        // Looked up when the delay ends, so a UI manager that is gone by then is simply skipped.
        UIManager* ui = UIManager::Instance.get();
        if (!ui) return;
        try {
            ui->OpenUI(EUITYPE::UIMain);
        } catch (const std::exception& e) {
            MyDebug::LogError(std::string("GameManager: the main screen does not open: ") + e.what());
        }
    });

    BuildGodMan();
    BuildNpcEvent();
    Npcs.clear();
    TemporaryStudents.clear();
    // Read before GUIDE is set below; read afterwards, a first play would pass for a restore.
    const bool restore = prefs().hasKey("GUIDE");
    // On a first play the students already listed stay.
    if (restore) Students.clear();
    _studentsInPlay = true;
    if (startStudents) startStudents(*this, restore);
    prefs().setInt("GUIDE", 1);
}
