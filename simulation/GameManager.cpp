#include "simulation/GameManager.h"

#include "data/DRBuilding.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/Platform.h"
#include "engine/time/Routine.h"
#include "engine/time/Wait.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "simulation/facility/Building.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"

#include <cmath>
#include <cstdlib>

namespace {

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }

bool OnAMap() { return MyClient::SceneIndex >= 0 && MyClient::SceneIndex <= 2; }

// A hand-edited or damaged save can hold a float that is no number; such a value is absent.
float StoredFloat(const std::string& key, float fallback)
{
    const float value = prefs().getFloat(key, fallback);
    if (std::isfinite(value)) return value;
    MyDebug::LogError("stored " + key + " is not a number, read as absent");
    return fallback;
}

void StoreInt(std::string_view name, int value)
{
    if (OnAMap()) prefs().setInt(GameManager::MapKey(name), value);
}

// A building of the current map by name, without the lookup's error for maps lacking it.
const GF::Building* BuildingNamed(std::string_view name)
{
    const GF::Map* map = GF::Map::Instance.get();
    if (!map) return nullptr;
    for (const engine::Ref<GF::Building>& ref : map->Buildings)
        if (const GF::Building* b = ref.get(); b && b->Data && b->Data->Name() == name) return b;
    return nullptr;
}

std::string LevelText(std::string_view building)
{
    const GF::Building* b = BuildingNamed(building);
    return std::to_string(b ? b->Level : 0);
}

}  // namespace

std::string GameManager::MapKey(std::string_view name)
{
    if (!OnAMap()) return {};
    return "Map" + std::to_string(MyClient::SceneIndex + 1) + std::string(name);
}

std::string GameManager::IndexKey(std::string_view name) { return std::to_string(MyClient::SceneIndex) + std::string(name); }

void GameManager::fields(engine::FieldVisitor& v)
{
    v.field("ExamProgress", ExamProgress);
    v.field("NpcEventInterval", NpcEventInterval);
    v.field("NpcEventPro", NpcEventPro);
}

void GameManager::awake() { Instance = this; }

void GameManager::onDestroy()
{
    SaveData();
    if (Instance.get() == this) Instance = nullptr;
}

void GameManager::onApplicationPause(bool paused)
{
    if (paused) SaveData();
}

void GameManager::Announce(const char* name) { GF::MVC::Facade::getInstance()->SendNotification(name); }

void GameManager::SetMoney(float value)
{
    _money = value;
    if (OnAMap()) prefs().setFloat(MapKey("Money"), value);
    CheckForcedBreak();
    Announce(GF::MVC::MSG::ChangeData);
    Announce(GF::MVC::MSG::ReCheckMoney);
}

void GameManager::SetDiamond(float value)
{
    _diamond = value;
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
    if (_curStudentCount > _maxStudentCount) SetCurStudentCount(_maxStudentCount);
    return _curStudentCount;
}

void GameManager::AddMoney(float money)
{
    EarnMonry += money;
    SetMoney(_money + money);
}

void GameManager::UseMoney(float money) { SetMoney(_money - money); }

void GameManager::AddDiamond(float diamond, float /*delay*/) { startRoutine(Delay2AddDiamond(diamond)); }

engine::Routine GameManager::Delay2AddDiamond(float diamond)
{
    co_await engine::Wait::nextFrame();
    SetDiamond(_diamond + diamond);
}

int GameManager::CapacityFor(int schoolLevel, bool surprise)
{
    return 40 + 10 * (std::abs(schoolLevel - 6) + (surprise ? 1 : 0));
}

void GameManager::InitData()
{
    const int index = MyClient::SceneIndex;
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
    SetMaxStudentCount(CapacityFor(level, surprise));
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
    CanBreak = true;
    prefs().setInt("CanBreak", 1);
    Announce(GF::MVC::MSG::CarBreak);
}

std::string GameManager::GetPassword()
{
    switch (MyClient::SceneIndex) {
    case 0:
        return LevelText("M1kemu1") + LevelText("M1kemu2") + LevelText("M1kemu3") + LevelText("M1kemu4");
    case 1:
        return LevelText("M2kemu1") + LevelText("M2kemu2") + "00";
    default:
        return "1111";
    }
}
