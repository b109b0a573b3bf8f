#pragma once

#include "data/AdsBox.h"
#include "data/AdsBoxGroup.h"
#include "data/AdsParameter.h"
#include "data/BigTaskData.h"
#include "data/Config.h"
#include "data/DailyData.h"
#include "data/DicName.h"
#include "data/FindEventData.h"
#include "data/LocalNotificationData.h"
#include "data/MapFindEventData.h"
#include "data/NormalEventData.h"
#include "data/NpcEventData.h"
#include "data/PickEventData.h"
#include "data/TaskData.h"
#include "data/ToastData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataTableStore;
}

namespace GF {

class IDataManagerHost;

// Holder of the configuration data apart from the data tables: the GameData files, the task
// lists of the three maps and the staff names in use on the current map. Main thread only.
// Records handed out by reference are the manager's own; callers may change them in place.
class DataManager {
public:
    // The game's one manager, made on first use and never destroyed.
    static DataManager& Instance();

    DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The client and map it reads; nullptr means map 1, English, no map loaded. Not owned.
    void SetHost(const IDataManagerHost* host);
    const IDataManagerHost* Host() const { return m_host; }

    // Builds the task lists, reads the GameData files, restores the names in use and the task
    // progress. A file that cannot be read or parsed leaves its record empty with its defaults
    // and logs an error naming the file; the result is false when that happened to any file.
    bool Init(const engine::DataTableStore& tables);
    // One line per file the last Init could not use: "GameData/Config.json: cannot read the file".
    const std::vector<std::string>& LoadErrors() const { return m_loadErrors; }
    // On every map entry, after the map index is set.
    void ChangeScene();

    std::string GetToastMsg(int state);
    // nullopt when the map offers no event now (no event of its list stands at a built
    // building) or the data is unusable; the caller schedules its next try as usual.
    std::optional<FindEventData> GetFindEventData();
    // Reads "GameData/AdsBox.json" again and draws one box; an empty box when there is none.
    AdsBox GetAdsBox();
    std::string GetNpcName(int sex);
    void RemoveNpcName(std::string_view npcName);
    // The day's entry itself; a day outside the list gives an empty entry (and an error).
    DailyData& GetDailyData(int day);
    NormalEventData* GetNormalEventData(std::string_view id);
    AdsParameter* GetAdsParameter(int id);
    // The current map's star thresholds; an empty list for an index other than 0, 1, 2.
    std::vector<float>& GetMapExp();

    std::vector<TaskData>& GetAllTask();
    std::vector<BigTaskData>& GetAllBigTask();
    // A position outside the list gives an empty record (and an error).
    TaskData& GetTaskData(int index);
    BigTaskData& GetBigTaskData(int index);
    void SaveTaskData();
    void SaveBigTaskData();

    std::vector<TaskData> map1taskDatas;
    std::vector<TaskData> map2taskDatas;
    std::vector<TaskData> map3taskDatas;
    std::vector<BigTaskData> map1bigtaskDatas;
    std::vector<BigTaskData> map2bigtaskDatas;
    std::vector<BigTaskData> map3bigtaskDatas;

    std::vector<ToastData> toastDatas;
    std::vector<DailyData> dailyDatas;
    std::vector<NormalEventData> normalEventDatas;
    std::vector<NpcEventData> npcEventDatas;
    std::vector<PickEventData> pickEventDatas;
    std::vector<AdsParameter> adsParameters;
    std::vector<LocalNotificationData> localNotificationDatas;
    MapFindEventData findDatas;
    AdsBoxGroup adsBoxGroup;
    // Defaults until Init, so an early reader never meets a missing record.
    Config config;
    DicName dicName;

    // Staff names in use on the current map, in the order they were handed out.
    std::vector<std::string> _dicNames;

    static constexpr int MaxFindEventDraws = 100;

private:
    int SceneIndex() const;
    std::string DicNameKey() const;
    void LoadDicNames();
    void SaveDicNames();
    void BuildTaskLists(const engine::DataTableStore& tables);
    void RestoreTaskProgress();
    const std::vector<FindEvent>& FindEventList() const;
    std::optional<FindEventData> ScriptedFindEvent(int position, FindEventData data) const;
    std::optional<FindEventData> DrawnFindEvent(FindEventData data) const;
    bool IsBuilt(const std::string& building) const;

    const IDataManagerHost* m_host = nullptr;
    std::vector<std::string> m_loadErrors;
    DailyData m_noDaily;
    TaskData m_noTask;
    BigTaskData m_noBigTask;
    std::vector<float> m_noExp;
};

}  // namespace GF
