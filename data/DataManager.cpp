/*
 * Loads the game's configuration and keeps the part that changes during play in the saved
 * preferences. Init builds the task lists from the data tables, reads the content files, then lays
 * saved progress over the lists and writes the result back. Map-dependent lookups ask the host for
 * the scene index at each call, but the names in use are a loaded copy, so ChangeScene must run
 * when that index changes.
 */
#include "data/DataManager.h"

#include "data/ContentFiles.h"
#include "data/DRLocalization.h"
#include "data/DRMap1BigTask.h"
#include "data/DRMap1Task.h"
#include "data/DRMap2BigTask.h"
#include "data/DRMap2Task.h"
#include "data/DRMap3BigTask.h"
#include "data/DRMap3Task.h"
#include "data/GameDataFile.h"
#include "data/IDataManagerHost.h"
#include "data/JsonRecord.h"
#include "data/Serialization.h"
#include "data/StoredValue.h"
#include "engine/app/DataTableStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace GF {

namespace {

constexpr int kEnglish = 10;
// Holds the position of the next entry in findDatas.Defaults; once it reaches the end of that
// list, GetFindEventData switches to drawn events.
constexpr std::string_view kFindEventIdKey = "FindEventId";
constexpr int kMaxNameRedraws = 10;

// Stands in for the client and the map before the game has set a host.
class NoHost final : public IDataManagerHost {
public:
    int SceneIndex() const override { return 0; }
    int Language() const override { return kEnglish; }
    std::string GetLocalization(std::string_view) const override { return {}; }
    // Without a level no building counts as built, so DrawnFindEvent offers nothing while there is
    // no host.
    std::optional<int> BuildingLevel(std::string_view) const override { return std::nullopt; }
    float GetTotalGain() const override { return 0.f; }
};

// The fallback is a static object, so the returned reference stays valid after the call.
const IDataManagerHost& HostOrDefault(const IDataManagerHost* host)
{
    static const NoHost noHost;
    return host != nullptr ? *host : noHost;
}

engine::Prefs& Prefs()
{
    return engine::Platform::current().prefs();
}

// Callers use the result directly as an index, so they must rule out an empty list first.
int Draw(std::size_t count)
{
    return engine::Platform::current().random().range(0, static_cast<int>(count));
}

// On failure the record is reset to a fresh T rather than keeping its earlier content, and the
// reason is added to errors.
template <class T>
bool ReadObject(std::string_view file, T& record, std::vector<std::string>& errors)
{
    std::string error;
    std::optional<T> read = GameDataFile::Read<T>(file, &error);
    // Moving the value out leaves the optional engaged, so the tests of read below still tell
    // whether the file was usable.
    record = read ? std::move(*read) : T{};
    if (!read) {
        errors.push_back(std::move(error));
    }
    return read.has_value();
}

template <class T>
bool ReadList(std::string_view file, std::vector<T>& list, std::vector<std::string>& errors)
{
    Serialization<T> read;
    const bool ok = ReadObject(file, read, errors);
    list = std::move(read.Data);
    return ok;
}

// A saved value the game cannot use is treated as absent, but its text is moved to a key of
// its own first: the defaults saved after it must not destroy the player's data. The log
// names that key.
void SetAside(const std::string& key, const std::string& problem)
{
    const std::string aside = StoredValue::MoveAside(Prefs(), key);
    engine::Log::error("saved " + key + " " + problem +
                       (aside.empty() ? "; its text could not be kept" : "; its text is kept under \"" + aside + "\""));
}

// An absent key and an unparsable text both give nullopt, but only the second is logged and moved
// aside. The callers then go on with what they have: LoadDicNames with an empty list,
// RestoreTaskProgress with the table's tasks.
template <class T>
std::optional<Serialization<T>> ReadSavedList(const std::string& key)
{
    if (!Prefs().hasKey(key)) {
        return std::nullopt;
    }
    std::string error;
    std::optional<Serialization<T>> saved = JsonRecord::Parse<Serialization<T>>(Prefs().getString(key), &error);
    if (!saved) {
        SetAside(key, "is unreadable and is ignored: " + error);
    }
    return saved;
}

// Why a saved big-task list cannot replace the table's list; empty when it can. The task
// panel repeats the last task with a growing Index, so only the last may pass the table.
std::string BigTaskListProblem(const std::vector<BigTaskData>& saved, const std::vector<BigTaskData>& table)
{
    if (saved.empty()) {
        // An empty save is accepted only for an empty table; otherwise it would wipe out the map's
        // big tasks.
        return table.empty() ? std::string() : "it holds no task";
    }
    // The upper limit comes from the table's last entry, so the list is expected to be in rising
    // Index order.
    const int lastRow = table.empty() ? 0 : table.back().Index;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const BigTaskData& task = saved[i];
        const std::string entry = "entry " + std::to_string(i);
        if (task.IsBlank()) {
            return entry + " is empty";
        }
        const bool last = i + 1 == saved.size();
        // With a table ending at 8, a saved Index of 9 is accepted in the last entry but refused
        // in an earlier one; an Index below 1 is refused everywhere.
        if (task.Index < 1 || (!last && task.Index > lastRow)) {
            return entry + " has Index " + std::to_string(task.Index) + ", outside the table (1 to " +
                   std::to_string(lastRow) + ")";
        }
    }
    return {};
}

// Asks for Ids 1 to Count and converts each row found. With three rows of Ids 1, 2 and 4 it logs
// the missing 3 and never reaches 4.
template <class Row, class Record>
void BuildList(const engine::DataTableStore& tables, std::string_view tableName, std::vector<Record>& list)
{
    list.clear();
    const engine::DataTable<Row>* table = tables.GetDataTable<Row>();
    if (table == nullptr) {
        engine::Log::error("task table " + std::string(tableName) + " is not loaded");
        return;
    }
    for (int id = 1; id <= table->Count(); ++id) {
        const Row* row = table->GetDataRow(id);
        if (row == nullptr) {
            engine::Log::error("task table " + std::string(tableName) + " has no row " + std::to_string(id) +
                               "; its Ids must run from 1 without gaps");
            // The gap is closed up, so later tasks sit one position earlier in the list, which
            // matters to GetTaskData and GetBigTaskData.
            continue;
        }
        list.emplace_back(*row);
    }
}

// The result points into names and is valid only while that vector is unchanged; it is nullptr
// when the language has no entry, which DrawName accepts.
const LocalizationName* ForLanguage(const std::vector<LocalizationName>& names, int language)
{
    const auto it = std::find_if(names.begin(), names.end(),
                                 [language](const LocalizationName& n) { return n.language == language; });
    return it == names.end() ? nullptr : &*it;
}

std::string DrawName(const LocalizationName* names)
{
    if (names == nullptr || names->Name.empty()) {
        return {};
    }
    return names->Name[static_cast<std::size_t>(Draw(names->Name.size()))];
}

// An index other than 0 or 1 selects map 3, so a stray index still yields a real list; GetMapExp
// returns an empty one there instead.
template <class List>
auto& SelectByMap(int sceneIndex, List& map1, List& map2, List& map3)
{
    return sceneIndex == 0 ? map1 : sceneIndex == 1 ? map2 : map3;
}

}  // namespace

// No destructor runs at program exit, so other static objects can still reach the manager while
// they are being destroyed.
DataManager& DataManager::Instance()
{
    static DataManager* instance = new DataManager();
    return *instance;
}

DataManager::DataManager() = default;

// Only the pointer is kept, so the host must outlive its use here or be replaced before it goes
// away.
void DataManager::SetHost(const IDataManagerHost* host)
{
    m_host = host;
}

int DataManager::SceneIndex() const
{
    return HostOrDefault(m_host).SceneIndex();
}

bool DataManager::Init(const engine::DataTableStore& tables)
{
    // This comes first because RestoreTaskProgress needs the table's lists to merge into and to
    // check against.
    BuildTaskLists(tables);

    m_loadErrors.clear();
    bool ok = ReadObject(ContentFiles::FindEvent, findDatas, m_loadErrors);
    // The &= operator evaluates its right side in any case, so one unusable file does not keep the
    // others from being read and reported.
    ok &= ReadList(ContentFiles::ToastData, toastDatas, m_loadErrors);
    ok &= ReadList(ContentFiles::Daily, dailyDatas, m_loadErrors);
    ok &= ReadList(ContentFiles::NormalEvent, normalEventDatas, m_loadErrors);
    ok &= ReadList(ContentFiles::NpcEvent, npcEventDatas, m_loadErrors);
    ok &= ReadList(ContentFiles::PickEvent, pickEventDatas, m_loadErrors);
    ok &= ReadList(ContentFiles::AdsParameter, adsParameters, m_loadErrors);
    ok &= ReadList(ContentFiles::LocalNotificationData, localNotificationDatas, m_loadErrors);
    ok &= ReadObject(ContentFiles::DicName, dicName, m_loadErrors);
    ok &= ReadObject(ContentFiles::Config, config, m_loadErrors);

    LoadDicNames();
    RestoreTaskProgress();
    // Saving has to follow the restore, or fresh table data would overwrite the player's progress.
    // It brings the save in line with the current tables at once.
    SaveTaskData();
    SaveBigTaskData();
    return ok;
}

void DataManager::ChangeScene()
{
    LoadDicNames();
}

// Each scene index has its own list of names: index 0 gives "DicName0", whereas the task keys
// count maps from 1.
std::string DataManager::DicNameKey() const
{
    return "DicName" + std::to_string(SceneIndex());
}

void DataManager::LoadDicNames()
{
    // Clearing first keeps the previous map's names out when this map has no usable save.
    _dicNames.clear();
    if (std::optional<Serialization<std::string>> saved = ReadSavedList<std::string>(DicNameKey())) {
        _dicNames = std::move(saved->Data);
    }
}

void DataManager::SaveDicNames()
{
    Prefs().setString(DicNameKey(), JsonRecord::Write(Serialization<std::string>(_dicNames)));
}

void DataManager::BuildTaskLists(const engine::DataTableStore& tables)
{
    BuildList<DRMap1Task>(tables, "Map1Task", map1taskDatas);
    BuildList<DRMap2Task>(tables, "Map2Task", map2taskDatas);
    BuildList<DRMap3Task>(tables, "Map3Task", map3taskDatas);
    BuildList<DRMap1BigTask>(tables, "Map1BigTask", map1bigtaskDatas);
    BuildList<DRMap2BigTask>(tables, "Map2BigTask", map2bigtaskDatas);
    BuildList<DRMap3BigTask>(tables, "Map3BigTask", map3bigtaskDatas);
}

void DataManager::RestoreTaskProgress()
{
    // Small tasks take only the collected flag from the save; everything else comes from the table.
    std::vector<TaskData>* small[] = {&map1taskDatas, &map2taskDatas, &map3taskDatas};
    // Both arrays are indexed by map, so their order must fit the key prefix built below.
    std::vector<BigTaskData>* big[] = {&map1bigtaskDatas, &map2bigtaskDatas, &map3bigtaskDatas};
    for (int map = 0; map < 3; ++map) {
        // Map 0 gives "Map1" and so the keys "Map1TaskData" and "Map1BigTaskData", which must
        // match those in SaveTaskData and SaveBigTaskData.
        const std::string prefix = "Map" + std::to_string(map + 1);
        if (auto saved = ReadSavedList<TaskData>(prefix + "TaskData")) {
            for (const TaskData& s : saved->Data) {
                for (TaskData& r : *small[map]) {
                    // Matching goes by Index, not by position: a saved task whose row has left the
                    // table is dropped, and a new row keeps the state it was built with.
                    if (r.Index == s.Index) {
                        r.IsComplete = s.IsComplete;
                    }
                }
            }
        }
        // Big tasks are rewritten by the task panel, so the saved list replaces the table's.
        const std::string bigKey = prefix + "BigTaskData";
        if (auto saved = ReadSavedList<BigTaskData>(bigKey)) {
            const std::string problem = BigTaskListProblem(saved->Data, *big[map]);
            if (problem.empty()) {
                *big[map] = std::move(saved->Data);
            } else {
                // The text has to be moved now, because Init soon calls SaveBigTaskData, which
                // writes the table's list under the same key.
                SetAside(bigKey, "is refused: " + problem);
            }
        }
    }
}

// Writes the lists of all three maps, not just the current one.
void DataManager::SaveTaskData()
{
    Prefs().setString("Map1TaskData", JsonRecord::Write(Serialization<TaskData>(map1taskDatas)));
    Prefs().setString("Map2TaskData", JsonRecord::Write(Serialization<TaskData>(map2taskDatas)));
    Prefs().setString("Map3TaskData", JsonRecord::Write(Serialization<TaskData>(map3taskDatas)));
}

// Whole records matter here, since RestoreTaskProgress takes a saved big-task list over completely
// instead of merging flags.
void DataManager::SaveBigTaskData()
{
    Prefs().setString("Map1BigTaskData", JsonRecord::Write(Serialization<BigTaskData>(map1bigtaskDatas)));
    Prefs().setString("Map2BigTaskData", JsonRecord::Write(Serialization<BigTaskData>(map2bigtaskDatas)));
    Prefs().setString("Map3BigTaskData", JsonRecord::Write(Serialization<BigTaskData>(map3bigtaskDatas)));
}

// Changes made through the reference outlast this run only once SaveTaskData has been called.
std::vector<TaskData>& DataManager::GetAllTask()
{
    return SelectByMap(SceneIndex(), map1taskDatas, map2taskDatas, map3taskDatas);
}

std::vector<BigTaskData>& DataManager::GetAllBigTask()
{
    return SelectByMap(SceneIndex(), map1bigtaskDatas, map2bigtaskDatas, map3bigtaskDatas);
}

// The index is a position counted from 0, not the task's Index field. The spare record is reset at
// each miss, so what a caller wrote into it does not reach the next one, and it is never saved.
TaskData& DataManager::GetTaskData(int index)
{
    std::vector<TaskData>& tasks = GetAllTask();
    if (index < 0 || index >= static_cast<int>(tasks.size())) {
        engine::Log::error("no small task at position " + std::to_string(index));
        m_noTask = TaskData();
        return m_noTask;
    }
    return tasks[static_cast<std::size_t>(index)];
}

// Works like GetTaskData, with m_noBigTask as the spare record.
BigTaskData& DataManager::GetBigTaskData(int index)
{
    std::vector<BigTaskData>& tasks = GetAllBigTask();
    if (index < 0 || index >= static_cast<int>(tasks.size())) {
        engine::Log::error("no big task at position " + std::to_string(index));
        m_noBigTask = BigTaskData();
        return m_noBigTask;
    }
    return tasks[static_cast<std::size_t>(index)];
}

// A random roll against Probability decides whether anything is said, then one of the entry's text
// ids is drawn and localized. An unknown state, a failed roll or an entry without messages gives
// an empty text.
std::string DataManager::GetToastMsg(int state)
{
    const auto it =
        std::find_if(toastDatas.begin(), toastDatas.end(), [state](const ToastData& t) { return t.Id == state; });
    if (it == toastDatas.end()) {
        return {};
    }
    const float r = engine::Platform::current().random().range(0.f, 1.f);
    // With a Probability of 0.3, a roll of 0.25 passes and one of 0.31 says nothing.
    if (r > it->Probability || it->Msg.empty()) {
        return {};
    }
    const std::string& id = it->Msg[static_cast<std::size_t>(Draw(it->Msg.size()))];
    return DRLocalization::WithLineBreaks(HostOrDefault(m_host).GetLocalization(id));
}

const std::vector<FindEvent>& DataManager::FindEventList() const
{
    // Map 2 reads the list named Map2 and map 3 the one named Map1.
    const int index = SceneIndex();
    return index == 0 ? findDatas.Map0 : index == 1 ? findDatas.Map2 : findDatas.Map1;
}

// A building the host has no level for and one at level 0 both count as not built.
bool DataManager::IsBuilt(const std::string& building) const
{
    const std::optional<int> level = HostOrDefault(m_host).BuildingLevel(building);
    return level && *level > 0;
}

// Uses up the entries of findDatas.Defaults in order, then turns to random draws. The position is
// saved and shared by the maps, so neither a restart nor a map change begins again. With three
// entries, stored values 0 to 2 are scripted and 3 is drawn.
std::optional<FindEventData> DataManager::GetFindEventData()
{
    FindEventData data;
    data.Gain = HostOrDefault(m_host).GetTotalGain() * 0.5f;
    const int scripted = Prefs().getInt(kFindEventIdKey, 0);
    if (scripted >= 0 && scripted < static_cast<int>(findDatas.Defaults.size())) {
        // Counted even when the entry is unusable, so one bad entry cannot stop the events.
        Prefs().setInt(kFindEventIdKey, scripted + 1);
        return ScriptedFindEvent(scripted, std::move(data));
    }
    return DrawnFindEvent(std::move(data));
}

// The position must be a valid index of findDatas.Defaults, which GetFindEventData has checked.
// Unlike a drawn event, a scripted one is offered whether or not its building is built.
std::optional<FindEventData> DataManager::ScriptedFindEvent(int position, FindEventData data) const
{
    const DefaultFindEvent& d = findDatas.Defaults[static_cast<std::size_t>(position)];
    const std::vector<FindEvent>& list = FindEventList();
    const bool eventOk = d.EventId >= 0 && d.EventId < static_cast<int>(list.size());
    const bool itemOk = d.ItemId >= 0 && d.ItemId < static_cast<int>(findDatas.Items.size());
    // Testing eventOk first keeps an invalid EventId from being used as an index, since PosId
    // counts within the spots of that event.
    const bool posOk =
        eventOk && d.PosId >= 0 && d.PosId < static_cast<int>(list[static_cast<std::size_t>(d.EventId)].EventPos.size());
    if (!eventOk || !itemOk || !posOk) {
        engine::Log::error("find event default " + std::to_string(position) + " points outside the map's events");
        return std::nullopt;
    }
    data.Event = list[static_cast<std::size_t>(d.EventId)];
    data.ItemData = findDatas.Items[static_cast<std::size_t>(d.ItemId)];
    data.Pos = data.Event.EventPos[static_cast<std::size_t>(d.PosId)];
    return data;
}

std::optional<FindEventData> DataManager::DrawnFindEvent(FindEventData data) const
{
    const std::vector<FindEvent>& list = FindEventList();
    if (list.empty() || findDatas.Items.empty()) {
        engine::Log::error("find events: the map's event list or the item list is empty");
        return std::nullopt;
    }
    // Redrawing until a built building comes up would never end on a map where none is built.
    const bool anyOffered = std::any_of(list.begin(), list.end(), [this](const FindEvent& e) {
        return !e.EventPos.empty() && IsBuilt(e.BuildingId);
    });
    if (!anyOffered) {
        // Having nothing built yet is a normal state, so it is not logged, unlike the empty lists
        // above.
        return std::nullopt;
    }
    // Rejected draws count as tries too. If one event in ten is usable and draws are even, 100
    // misses in a row come up about 3 times in 100,000.
    for (int draw = 0; draw < MaxFindEventDraws; ++draw) {
        const FindEvent& event = list[static_cast<std::size_t>(Draw(list.size()))];
        if (event.EventPos.empty()) {
            continue;
        }
        // The spot is drawn before the building is checked, so a rejected event also uses up this
        // draw; swapping the steps would change the random sequence.
        const engine::Vector3 pos = event.EventPos[static_cast<std::size_t>(Draw(event.EventPos.size()))];
        if (IsBuilt(event.BuildingId)) {
            data.Event = event;
            data.Pos = pos;
            data.ItemData = findDatas.Items[static_cast<std::size_t>(Draw(findDatas.Items.size()))];
            return data;
        }
    }
    return std::nullopt;
}

// The error list is local, so a failed read here does not appear in LoadErrors. ReadObject also
// empties adsBoxGroup in that case, so boxes from an earlier read are not reused.
AdsBox DataManager::GetAdsBox()
{
    std::vector<std::string> errors;  // logged by the reader already
    ReadObject(ContentFiles::AdsBox, adsBoxGroup, errors);
    if (adsBoxGroup.Group.empty()) {
        engine::Log::error("GameData/AdsBox.json holds no mail box");
        return AdsBox{};
    }
    return adsBoxGroup.Group[static_cast<std::size_t>(Draw(adsBoxGroup.Group.size()))];
}

// The surname is drawn once and kept, and only the given name is redrawn. A sex of 1 picks from
// MaleName, other values from FamaleName. The name counts as in use until RemoveNpcName gives it
// back.
std::string DataManager::GetNpcName(int sex)
{
    const int language = HostOrDefault(m_host).Language();
    const std::string surname = DrawName(ForLanguage(dicName.FirstName, language));
    const LocalizationName* given = ForLanguage(sex == 1 ? dicName.MaleName : dicName.FamaleName, language);
    std::string candidate = surname + DrawName(given);
    // Ten more tries for a name not in use; after that a repeat is accepted.
    for (int redraw = 0; redraw < kMaxNameRedraws &&
                         std::find(_dicNames.begin(), _dicNames.end(), candidate) != _dicNames.end();
         ++redraw) {
        candidate = surname + DrawName(given);
    }
    // An accepted repeat is stored a second time. RemoveNpcName erases a single entry, so the name
    // stays in use for its other holder.
    _dicNames.push_back(candidate);
    SaveDicNames();
    return candidate;
}

// Searches only the list loaded for the current map, so a name handed out on another map is
// normally not found and nothing is saved.
void DataManager::RemoveNpcName(std::string_view npcName)
{
    const auto it = std::find(_dicNames.begin(), _dicNames.end(), npcName);
    if (it == _dicNames.end()) {
        engine::Log::debug("not found staff name by" + std::string(npcName));
        return;
    }
    _dicNames.erase(it);
    SaveDicNames();
}

// A miss blanks and returns the shared m_noDaily, so a reference kept from an earlier miss is
// blanked too.
DailyData& DataManager::GetDailyData(int day)
{
    if (day < 0 || day >= static_cast<int>(dailyDatas.size())) {
        engine::Log::error("no daily reward for day " + std::to_string(day));
        m_noDaily = DailyData();
        return m_noDaily;
    }
    return dailyDatas[static_cast<std::size_t>(day)];
}

// The pointer leads into normalEventDatas and must not be kept across another Init, which replaces
// the list. It is nullptr when no entry has the id.
NormalEventData* DataManager::GetNormalEventData(std::string_view id)
{
    const auto it = std::find_if(normalEventDatas.begin(), normalEventDatas.end(),
                                 [id](const NormalEventData& e) { return e.EventId == id; });
    return it == normalEventDatas.end() ? nullptr : &*it;
}

// The first entry with the id wins; the pointer is bound to adsParameters in the same way and is
// nullptr for an unknown id.
AdsParameter* DataManager::GetAdsParameter(int id)
{
    const auto it =
        std::find_if(adsParameters.begin(), adsParameters.end(), [id](const AdsParameter& p) { return p.Id == id; });
    return it == adsParameters.end() ? nullptr : &*it;
}

std::vector<float>& DataManager::GetMapExp()
{
    switch (SceneIndex()) {
    case 0:
        return config.Map1Exp;
    case 1:
        return config.Map2Exp;
    case 2:
        return config.Map3Exp;
    default:
        // Callers get this list by reference and may have added to it, so it is emptied before
        // each use.
        m_noExp.clear();
        return m_noExp;
    }
}

}  // namespace GF
