#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "framework/bus/ComponentEx.h"
#include "framework/procedures/IMapHost.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Template;
}  // namespace engine
namespace GF {
class DRStaff;
struct FindEventData;
struct NormalEventData;
}  // namespace GF
class Student;

// The state of play of the map being played: money, diamonds, stars, capacity, the student
// counters, the exam countdown and the play counters tasks read. Every per-map value is kept
// under the current map's keys and announced on the bus when it changes. It is the map host of
// the change-scene procedure: every map entry replaces the map tree it built from objMaps.
// On the bus it only listens for the speed-up starting and ending, so a mini-game never brings
// back a speed-up that ran out while it was played.
class GameManager : public GF::MVC::ComponentEx, public GF::IMapHost {
public:
    static inline engine::Ref<GameManager> Instance;

    int MiniGameTimes = 0;
    int BigMiniGameTimes = 0;
    int TestTimes = 0;
    float EarnMonry = 0.f;
    int TotalExp = 0;
    int curExp = 0;
    bool CanBreak = false;
    int BreakCarCount = 0;
    int ExamProgress = 60;
    int MiniGameLevel = 0;
    int MiniGameRealLevel = 0;
    int DefaultExp = 0;
    float NpcEventInterval = 60.f;
    float NpcEventPro = 50.f;
    float timeSpeed = 0.f;
    bool IsInGuide = false;
    bool IsTask = false;

    // The agents on the map: enrolled students in enrolment order, bus students, passers-by.
    std::vector<engine::Ref<Student>> Students;
    std::vector<engine::Ref<Student>> TemporaryStudents;
    std::vector<engine::Ref<Student>> Npcs;

    // One map tree template per map index, the tree in the scene, the map camera's object and
    // the roots of the two mini-games.
    // Map tree templates by map index, named "bundle/template" on the scene object; a name
    // without a template stays (null) and its map entry logs the error.
    std::vector<engine::AssetRef<engine::Template>> objMaps;
    engine::Ref<engine::GameObject> objCurMap;
    engine::Ref<engine::GameObject> objCamera;
    engine::Ref<engine::GameObject> objMiniGame;
    engine::Ref<engine::GameObject> objMiniGame3;

    // Side-bar relays: a repair starting and ending (the car), the bus event and the bus
    // students leaving at an exam, the speed-up offer.
    std::vector<std::function<void(engine::GameObject*)>> DoRepair;
    std::vector<std::function<void(engine::GameObject*)>> Repaird;
    std::vector<std::function<void()>> TemporaryHide;
    std::vector<std::function<void()>> TemporaryOver;
    std::vector<std::function<void()>> SpeedUpShow;

    float Money() const { return _money; }
    void SetMoney(float value);
    float Diamond() const { return _diamond; }
    void SetDiamond(float value);
    int StarCount() const { return _starCount; }
    void SetStarCount(int value);
    int MaxStudentCount() const { return _maxStudentCount; }
    void SetMaxStudentCount(int value);
    int CurStudentCount() const { return _curStudentCount; }
    void SetCurStudentCount(int value);
    int GraduateStudentCount() const { return _graduateStudentCount; }
    void SetGraduateStudentCount(int value);
    int TotalStudentCount() const { return _totalStudentCount; }
    void SetTotalStudentCount(int value);
    int ExamCD() const { return _examCD; }
    void SetExamCD(int value);
    int FakeStudentCount() const { return _fakeStudentCount; }

    float GetMoney() const { return _money; }
    float GetDiamond() const { return _diamond; }
    int GetStarCount() const { return _starCount; }
    int GetMaxStudentCount() const { return _maxStudentCount; }
    int GetGraduateStudent() const { return _graduateStudentCount; }
    // Clamps the enrolled count to the capacity first (stored and announced).
    int GetCurStudentCount();
    void AddMoney(float money);
    void UseMoney(float money);
    // One frame later; delay has no effect.
    void AddDiamond(float diamond, float delay = 0.f);

    // Loads the state of the current map from the store.
    void InitData();
    // Stores the play counters and, while the lists hold the students of the map in play
    // (from Begin until the next map entry, with the tree still there), the student lists.
    void SaveData() override;
    void SetDefaultExp(int defaultExp) override { DefaultExp = defaultExp; }

    // Map entry (the change-scene procedure calls these) and the start of play.
    void Reload() override;
    void Begin();

    // The people of a map begun: the passer-by spawner and, with restore, the saved students.
    void StartStudents(bool restore);
    // How Begin starts them (StartStudents); a test of map entry alone puts a recorder here.
    static std::function<void(GameManager&, bool restore)> startStudents;
    static void StartStudentsOf(GameManager& manager, bool restore) { manager.StartStudents(restore); }
    // The find-an-item side-bar item's ShowEvent; empty, a roll that hits is taken as a miss.
    static inline std::function<void(const GF::FindEventData&)> ShowNpcEvent;

    // Passers-by, admission, enrolment, graduation, the restore and the bus.
    engine::Routine CreateNpc();
    Student* Create(const GF::DRStaff& row, engine::Vector3 entryPoint);
    void AddNpcs(Student& s);
    void CheckCanRegistration(Student& s);
    void SetFakeStudentCount(int n);
    void RegistrComplete(Student& s);
    void Graduate(int count);
    engine::Routine CreateDefaultStudent();
    void BuildTemporaryStudent(const GF::NormalEventData& data);
    // The saved form of a student list ({"Data":[...]}), the living students only.
    static std::string StudentListJson(const std::vector<engine::Ref<Student>>& students);

    // Map events, the mini-game switch, tutorial steps and the side-bar relays.
    void BuildGodMan();
    void BuildNpcEvent();
    void BuildPickEvent();
    void PlayMiniGame(int level, int realId, int gameType);
    void Back2Map();
    void GetReward();
    void ShowGuide(int Id, engine::GameObject* obj);
    engine::Routine Delay2ShowGuide(int Id, engine::Ref<engine::GameObject> obj);
    void ShowSpeedUpItem();
    void DoRepairAction(engine::GameObject* car);
    void RepairdAction(engine::GameObject* car);

    // The facility signature of the current map: which exam grounds are built.
    static std::string GetPassword();
    // The capacity a school level and the surprise flag give: 40 + 10 x (|level - 6| + s).
    static int CapacityFor(int schoolLevel, bool surprise);

    // "Map" + N + name for the current map; empty outside maps 1 to 3.
    static std::string MapKey(std::string_view name);
    // The map index's text followed by name ("0MiniGameTimes").
    static std::string IndexKey(std::string_view name);

    void fields(engine::FieldVisitor& v) override;
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(GF::MVC::INotification& notification) override;

protected:
    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

private:
    void _Start();
    engine::Routine GameStart();
    void RollNpcEvent();
    void RemoveBus();
    static void Raise(const std::vector<std::function<void(engine::GameObject*)>>& list, engine::GameObject* car);
    static void Raise(const std::vector<std::function<void()>>& list);
    engine::Routine Delay2AddDiamond(float diamond);
    // The bus students coming out one by one, then the bus driving off.
    engine::Routine Build(float count, engine::Ref<engine::GameObject> bus, float needGain);
    void CheckForcedBreak();
    static void Announce(const char* name);
    static void Announce(const char* name, bool body);

    float _money = 0.f;
    float _diamond = 0.f;
    int _starCount = 0;
    int _maxStudentCount = 0;
    int _curStudentCount = 0;
    int _fakeStudentCount = 0;
    int _graduateStudentCount = 0;
    int _totalStudentCount = 0;
    int _examCD = 0;

    // The lists hold the students of the map in play: set by Begin, cleared by a map entry.
    bool _studentsInPlay = false;
    bool _speedUpRunning = false;
    engine::Ref<engine::GameObject> _godMan;
    // The one pending find-event roll, the mini-game entry switch and the return switch.
    engine::Tween _npcEventRoll;
    engine::Tween _enterMiniGame;
    engine::Tween _returnToMap;
};
