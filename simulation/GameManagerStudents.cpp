// The game manager's people: passers-by, admission, enrolment, graduation, the restore of
// saved students and the bus that brings temporary students.
#include "simulation/GameManager.h"

#include "data/DRStaff.h"
#include "data/JsonRecord.h"
#include "data/NormalEventData.h"
#include "data/Serialization.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/platform/Platform.h"
#include "engine/time/Tween.h"
#include "engine/time/TransformTweens.h"
#include "engine/time/Wait.h"
#include "framework/assets/AssetManager.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "simulation/MapPoint.h"
#include "simulation/controllers/FacilityController.h"
#include "simulation/facility/Map.h"
#include "simulation/facility/SchoolTables.h"
#include "simulation/student/Student.h"
#include "stations/Emoji.h"

#include <algorithm>

namespace {

// Row of the staff table whose Name() list supplies the models for both passers-by and bus
// students.
constexpr int StudentModelsRow = 8;
// Passers-by wanted on the map. CreateNpc adds one per entrance in a round, so the list can pass
// this: three entrances give 3, 6, then 9.
constexpr int SpawnerTarget = 8;
constexpr int BusViewSize = 30;
constexpr int BusArrivedToast = 38;

engine::Prefs& prefs() { return engine::Platform::current().prefs(); }
engine::Random& Rng() { return engine::Platform::current().random(); }

// Drops the students that are gone, so no list ever hands out a destroyed one.
void Prune(std::vector<engine::Ref<Student>>& list)
{
    // A Ref to a destroyed student tests false. The references themselves go, so callers that
    // prune first can dereference front() without a check.
    std::erase_if(list, [](const engine::Ref<Student>& s) { return !s; });
}

// Compares addresses, so two students with equal data still count as different people.
bool Contains(const std::vector<engine::Ref<Student>>& list, const Student& s)
{
    return std::any_of(list.begin(), list.end(), [&s](const engine::Ref<Student>& r) { return r.get() == &s; });
}

// Also drops dead references on the way, so no separate Prune is needed after it.
void Remove(std::vector<engine::Ref<Student>>& list, const Student& s)
{
    std::erase_if(list, [&s](const engine::Ref<Student>& r) { return !r || r.get() == &s; });
}

// Gives an instance's name back as its model name: "A_1(Clone)" becomes "A_1".
// CreateDefaultStudent loads a model by the saved Id, so a name that goes into a record must match
// the bundle.
std::string WithoutClone(std::string name)
{
    constexpr std::string_view clone = "(Clone)";
    if (const std::size_t at = name.find(clone); at != std::string::npos) name.erase(at, clone.size());
    return name;
}

// A character model by name under parent at position, with a student behaviour not yet set
// up; null (logged) when the bundle has no such model.
Student* MakePerson(const std::string& model, engine::GameObject* parent, engine::Vector3 position)
{
    // A model name must hold an underscore. This is checked before the bundle is asked, so a
    // malformed saved Id costs one log line and no load.
    if (model.find('_') == std::string::npos) {
        MyDebug::LogError("student model \"" + model + "\" has no sex part; left out");
        return nullptr;
    }
    auto prefab = AssetManager::Instance().LoadAsset<engine::Template>("character", model);
    if (!prefab) {
        MyDebug::LogError("no student model \"" + model + "\" in the character bundle");
        return nullptr;
    }
    engine::Scene& scene = engine::Engine::current().scene();
    engine::GameObject& obj = prefab->instantiate(scene, parent);
    // The position is set before the behaviour is added, so the student starts out where the
    // caller wants it. InitData is still the caller's job.
    obj.transform().setPosition(position);
    return &obj.addComponent<Student>();
}

// Points into the row's own list, so the result is good only while the row lives. The index relies
// on the integer range excluding its upper bound: with 4 names it must give 0 to 3.
const std::string* RandomModel(const GF::DRStaff& row)
{
    if (row.Name().empty()) return nullptr;
    return &row.Name()[static_cast<std::size_t>(Rng().range(0, static_cast<int>(row.Name().size())))];
}

// A saved list; absent (logged) when the text does not parse.
std::vector<StudentData> SavedList(const std::string& key)
{
    const std::string text = prefs().getString(key, "");
    // A key with no text is an ordinary empty list and is not logged, unlike text that fails to
    // parse.
    if (text.empty()) return {};
    std::string error;
    auto parsed = GF::JsonRecord::Parse<GF::Serialization<StudentData>>(text, &error);
    if (!parsed) {
        MyDebug::LogError("stored " + key + " does not parse (" + error + "), read as absent");
        return {};
    }
    return std::move(parsed->Data);
}

engine::GameObject* NodeOf(const MapPoint::Point& point) { return point.get(); }

}  // namespace

// The writing side of SavedList: both use Serialization<StudentData>, so a change of format must
// reach both. Dead references are skipped, which lets it run on a list that was not pruned.
std::string GameManager::StudentListJson(const std::vector<engine::Ref<Student>>& students)
{
    GF::Serialization<StudentData> list;
    for (const engine::Ref<Student>& ref : students)
        if (const Student* s = ref.get()) list.Data.push_back(s->data);
    return GF::JsonRecord::Write(list);
}

// Held in a std::function, so the way students are started can be swapped at run time. Until
// something else is assigned, it is StartStudentsOf.
std::function<void(GameManager&, bool)> GameManager::startStudents = &GameManager::StartStudentsOf;

// The two routines run side by side: passers-by are spawned while saved students are still coming
// back, one per frame.
void GameManager::StartStudents(bool restore)
{
    startRoutine(CreateNpc(), "CreateNpc");
    if (restore) startRoutine(CreateDefaultStudent(), "CreateDefaultStudent");
}

// Runs for as long as the manager keeps the routine: it fills the passer-by list to SpawnerTarget,
// sends at most one of them to register, then pauses three to five seconds. The one sent leaves
// the list, so a later round can replace it.
engine::Routine GameManager::CreateNpc()
{
    for (;;) {
        co_await engine::Wait::nextFrame();
        Prune(Npcs);
        while (static_cast<int>(Npcs.size()) < SpawnerTarget) {
            // Row and way-points are looked up again in each round. While either is missing nobody
            // is created, and the loop tries again after a second.
            const GF::DRStaff* row = GF::SchoolTables::ById<GF::DRStaff>(StudentModelsRow);
            const MapPoint* points = MapPoint::Instance.get();
            if (row && points)
                for (const MapPoint::Point& entry : points->EnterPos) Create(*row, MapPoint::PositionOf(entry));
            // The wait belongs inside the inner loop: without it a missing row or map would spin
            // here forever and block the frame.
            co_await engine::Wait::seconds(1.f);
            Prune(Npcs);
        }
        // _fakeStudentCount counts places taken, including those of people still walking to
        // registration. With a capacity of 10 and a count of 9, one more is sent and the count
        // becomes 10; then nobody is sent until it falls.
        if (_fakeStudentCount < _maxStudentCount && !Npcs.empty()) {
            // The reference is to the student, not to the list entry, so it outlives the erase on
            // the next line.
            Student& oldest = *Npcs.front();
            Npcs.erase(Npcs.begin());
            _fakeStudentCount += 1;
            oldest.ChangeState(State::Go2Registr);
        }
        co_await engine::Wait::seconds(Rng().range(3.f, 5.f));
    }
}

// Makes one passer-by with a fresh record and lists it. Returns null, with nothing added, when the
// map has no way-points, the row has no names or the model cannot be made.
Student* GameManager::Create(const GF::DRStaff& row, engine::Vector3 entryPoint)
{
    const MapPoint* points = MapPoint::Instance.get();
    const std::string* model = RandomModel(row);
    if (!points || !model) return nullptr;
    Student* s = MakePerson(*model, NodeOf(points->NpcNode), entryPoint);
    if (!s) return nullptr;
    s->InitData(StudentData(WithoutClone(s->gameObject().name())));
    AddNpcs(*s);
    return s;
}

void GameManager::AddNpcs(Student& s)
{
    Prune(Npcs);
    if (!Contains(Npcs, s)) Npcs.emplace_back(&s);
}

// Admission for a given person, by the same rule as in CreateNpc. When full, the person goes back
// to being a passer-by; otherwise the place is taken at once, before the walk, so two people
// cannot be promised the last one.
void GameManager::CheckCanRegistration(Student& s)
{
    if (_fakeStudentCount >= _maxStudentCount) {
        s.ChangeState(State::Npc);
        return;
    }
    Remove(Npcs, s);
    _fakeStudentCount += 1;
    s.ChangeState(State::Go2Registr);
}

// Adds n to the count rather than replacing it: with 10 places taken, -1 gives 9.
void GameManager::SetFakeStudentCount(int n) { _fakeStudentCount += n; }

// Turns a registered person into an enrolled student. _fakeStudentCount stays as it is, because
// the place was taken when the person was sent to register. Call it once per student: the list
// refuses a duplicate, but the counters rise on each call.
void GameManager::RegistrComplete(Student& s)
{
    Prune(Students);
    if (!Contains(Students, s)) Students.emplace_back(&s);
    if (const MapPoint* points = MapPoint::Instance.get())
        if (engine::GameObject* node = NodeOf(points->StudentNode)) s.gameObject().setParent(node, true);
    // On this map a new student goes straight to the theory facility; if there is none, theory is
    // treated as done so the student can carry on. On other maps the state alone decides the next
    // step.
    if (MyClient::SceneIndex == 2) {
        if (FacilityController* theory = FacilityController::ForGoingState(State::Go2Lilun))
            theory->Do(s);
        else
            s.ChangeState(State::LilunComplete);
        GF::MVC::Facade::getInstance()->SendNotification(GF::MVC::MSG::RegistrComplete, &s);
    } else {
        s.ChangeState(State::RegistrComplete);
    }
    // The list first: a kill between the writes never leaves a count above the stored list.
    SaveData();
    SetCurStudentCount(_curStudentCount + 1);
    SetTotalStudentCount(_totalStudentCount + 1);
    Announce(GF::MVC::MSG::UpdateTaskMsg);
}

// Sends off all bus students and up to count regular ones. Bus students lower only the current
// head count, as they never held a place in _fakeStudentCount; regular ones lower both, which
// frees room for new admissions.
void GameManager::Graduate(int count)
{
    Prune(TemporaryStudents);
    Prune(Students);
    MyDebug::Log("毕业临时学员数:" + std::to_string(TemporaryStudents.size()) + "******本校学员数:" +
                 std::to_string(count));
    // The loop walks a local list, so whatever a state change sets off cannot alter the list being
    // walked.
    const std::vector<engine::Ref<Student>> temporaries = std::move(TemporaryStudents);
    TemporaryStudents.clear();
    // What the bus students earned while here: the summary shows it once they are gone.
    float earned = 0.f;
    for (const engine::Ref<Student>& ref : temporaries) {
        Student* s = ref.get();
        if (!s) continue;
        earned += s->data.Gain;
        s->ChangeState(State::Graduate);
        s->Delay2ShowToast(0.f, State::Graduate);
        SetCurStudentCount(_curStudentCount - 1);
    }
    if (!temporaries.empty()) {
        // Stored before the event is raised, so a listener can already read the sum.
        prefs().setFloat("TemporaryMoney", earned);
        Raise(TemporaryOver);
    }
    // Never more than are enrolled: the exam panel's count can exceed the list.
    int graduated = 0;
    // Takes the longest enrolled first. With count 5 and 3 enrolled it stops at 3, and only those
    // 3 are added to the graduate total. The students are flagged here, not destroyed.
    for (; graduated < count && !Students.empty(); ++graduated) {
        Student& s = *Students.front();
        Students.erase(Students.begin());
        s.isReady2Graduate = true;
        _fakeStudentCount -= 1;
        SetCurStudentCount(_curStudentCount - 1);
    }
    if (graduated > 0) SetGraduateStudentCount(_graduateStudentCount + graduated);
    MyDebug::Log("完成毕业");
}

// Brings back regular students first, then temporary ones, one per frame to spread the cost of
// creating them. A record whose model cannot be made is skipped and not counted.
engine::Routine GameManager::CreateDefaultStudent()
{
    // Until every saved student is back the saved lists are the truth: a save in between
    // (one during the cloud of a map change) would write the few back so far over them.
    _studentsInPlay = false;
    co_await engine::Wait::nextFrame();
    // The saved lists are the head count: every saved student comes back, whatever the
    // stored counter says, so a drifted counter never lets the next save drop anyone.
    const std::vector<StudentData> regular = SavedList(MapKey("StudentData"));
    const std::vector<StudentData> temporary = SavedList(MapKey("TemporaryData"));
    const MapPoint* points = MapPoint::Instance.get();
    if (!points) {
        if (!regular.empty() || !temporary.empty()) MyDebug::LogError("no way-points on the map; saved students wait");
        co_return;
    }
    // The head count is rebuilt from nothing as students appear, so it ends up matching those
    // really created.
    SetCurStudentCount(0);
    if (static_cast<int>(regular.size()) > _maxStudentCount)
        MyDebug::Log(std::to_string(regular.size()) + " saved students above a capacity of " +
                     std::to_string(_maxStudentCount) + "; all of them return");
    for (const StudentData& record : regular) {
        // Fetched again after each wait, since the map may have gone in the meantime. Leaving here
        // keeps _studentsInPlay false.
        const MapPoint* p = MapPoint::Instance.get();
        if (!p) co_return;
        Student* s = MakePerson(record.Id, NodeOf(p->StudentNode), p->GetBornPos() + engine::Vector3{0.f, 0.004f, 0.f});
        if (!s) continue;
        s->InitData(record);
        Students.emplace_back(s);
        s->NextToDo();
        SetCurStudentCount(_curStudentCount + 1);
        co_await engine::Wait::endOfFrame();
    }
    // Must come before the temporary students, who take no capacity. With 12 regular and 5
    // temporary restored, places taken are 12 and the head count is 17.
    _fakeStudentCount = _curStudentCount;
    for (const StudentData& record : temporary) {
        const MapPoint* p = MapPoint::Instance.get();
        if (!p) co_return;
        MyDebug::Log("临时学员名字:" + record.Id);
        Student* s = MakePerson(record.Id, NodeOf(p->TemporaryStudentNode),
                                p->GetBornPos() + engine::Vector3{0.f, 0.004f, 0.f});
        if (!s) continue;
        s->InitData(record);
        s->NextToDo();
        TemporaryStudents.emplace_back(s);
        SetCurStudentCount(_curStudentCount + 1);
        co_await engine::Wait::endOfFrame();
    }
    _studentsInPlay = true;
}

// Sends the bus in; its passengers are made by Build once the drive ends. The earlier visit's
// earnings are cleared first, even if the bus then cannot be made.
void GameManager::BuildTemporaryStudent(const GF::NormalEventData& data)
{
    for (const auto& hide : TemporaryHide)
        if (hide) hide();
    prefs().setFloat("TemporaryMoney", 0.f);
    const MapPoint* points = MapPoint::Instance.get();
    if (!points || points->TemporaryCarPos.size() < 4) {
        MyDebug::LogError("the bus route needs four points");
        return;
    }
    auto prefab = AssetManager::Instance().LoadAsset<engine::Template>("other", "temporaryCar");
    if (!prefab) {
        MyDebug::LogError("no bus \"temporaryCar\" in the other bundle");
        return;
    }
    engine::GameObject& bus = prefab->instantiate(gameObject().scene(), &gameObject());
    bus.setAsFirstSibling();
    bus.transform().setPosition(MapPoint::PositionOf(points->TemporaryCarPos, 0));
    GF::MVC::Facade::getInstance()->SendNotification(
        GF::MVC::MSG::FocusObj, std::vector<GF::MVC::NotificationValue>{&bus, BusViewSize});

    // All points but the last: with four, the bus drives 0, 1, 2 and stops, and Build later takes
    // it to point 3.
    std::vector<engine::Vector3> route;
    for (std::size_t i = 0; i + 1 < points->TemporaryCarPos.size(); ++i)
        route.push_back(MapPoint::PositionOf(points->TemporaryCarPos, i));
    const float count = data.RewardNumber;
    const float factor = data.Params.empty() ? 0.f : data.Params[0];
    GF::Map* map = GF::Map::Instance.get();
    // Splits a share of the school's income among the passengers: factor 2, income 300 and 6
    // passengers give 100 each. It is 0 without a map, a parameter or a positive count, which also
    // avoids dividing by zero.
    const float needGain = count > 0.f && map ? factor * static_cast<float>(map->GetTotalGain(1)) / count : 0.f;
    // The drive takes time, and the manager or the bus may be gone when it ends, so the callback
    // holds references it can test instead of raw pointers.
    const engine::Ref<GameManager> self = this;
    const engine::Ref<engine::GameObject> busRef = &bus;
    engine::TransformTweens::path(bus, route, 6.f, engine::PathType::Linear, true)
        .setEase(engine::Ease::InOutQuad)
        .onComplete([self, busRef, count, needGain] {
            if (GameManager* manager = self.get()) manager->startRoutine(manager->Build(count, busRef, needGain), "Build");
        });
}

// Lets passengers out every half second, then drives the bus off and destroys it. The bus
// reference is taken by value because the routine outlives the call that started it.
engine::Routine GameManager::Build(float count, engine::Ref<engine::GameObject> bus, float needGain)
{
    const GF::DRStaff* row = GF::SchoolTables::ById<GF::DRStaff>(StudentModelsRow);
    // Counts attempts, not successes, so a model that fails to load still uses up its turn. A
    // fractional count rounds up: 2.5 gives 3 attempts.
    for (int made = 0; row && bus && static_cast<float>(made) < count; ++made) {
        const MapPoint* p = MapPoint::Instance.get();
        const std::string* model = RandomModel(*row);
        if (!p || !model) break;
        Student* s = MakePerson(*model, NodeOf(p->TemporaryStudentNode), bus->transform().position());
        if (s) {
            // The record is completed before InitData, which takes it over by move; later changes
            // to this local would not reach the student.
            StudentData record(WithoutClone(s->gameObject().name()));
            record.IsTemporary = true;
            record.NeedGain = needGain;
            s->InitData(std::move(record));
            s->transform().setLocalEulerAngles({0.f, 180.f, 0.f});
            s->transform().setPosition(bus->transform().position() - engine::Vector3{0.f, 0.f, 3.f});
            TemporaryStudents.emplace_back(s);
            s->NextToDo();
            if (Emoji* bubble = s->emoji.get()) bubble->ShowToast(BusArrivedToast);
            SetCurStudentCount(_curStudentCount + 1);
        }
        co_await engine::Wait::seconds(0.5f);
    }
    const MapPoint* p = MapPoint::Instance.get();
    if (!bus || !p || p->TemporaryCarPos.size() < 4) co_return;
    engine::TransformTweens::moveTo(*bus, MapPoint::PositionOf(p->TemporaryCarPos, 3), 5.f).setEase(engine::Ease::InOutQuad);
    // As long as the drive away, so the bus is removed on arrival. It is tested again afterwards
    // because it may have been destroyed during the wait.
    co_await engine::Wait::seconds(5.f);
    if (engine::GameObject* gone = bus.get()) gone->scene().destroy(*gone);
}
