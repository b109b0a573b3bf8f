/*
 * Does the whole map change when the state is entered: it looks up the scene row, has the host
 * save the old map, sets the new index and has the host build the new map. The update only moves
 * on to ProcedureGameMain once that is done, so a missing row keeps the machine here with its
 * error set. The host is one static pointer shared by all instances.
 */
#include "framework/procedures/ProcedureChangeScene.h"

#include "data/DRScene.h"
#include "data/DataManager.h"
#include "engine/app/BaseComponent.h"
#include "engine/app/DataTableComponent.h"
#include "engine/app/ProcedureMachine.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/procedures/AssetUtility.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/IMapHost.h"
#include "framework/procedures/ProcedureGameMain.h"

#include <array>

namespace GF {

namespace {
IMapHost* s_mapHost = nullptr;
}

void ProcedureChangeScene::SetMapHost(IMapHost* host) { s_mapHost = host; }
IMapHost* ProcedureChangeScene::MapHost() { return s_mapHost; }

// Looks for the marker anywhere in the name and takes the first match, so a name containing "Map2"
// gives index 1 and experience 68. Without a match both outputs keep the caller's values.
bool ProcedureChangeScene::MapForAssetName(const std::string& assetName, int& sceneIndex, int& defaultExp)
{
    struct MapEntry {
        const char* marker;
        int index;
        int exp;
    };
    static constexpr std::array<MapEntry, 3> maps = {{{"Map1", 0, 72}, {"Map2", 1, 68}, {"Map3", 2, 70}}};
    for (const MapEntry& map : maps) {
        if (assetName.find(map.marker) != std::string::npos) {
            sceneIndex = map.index;
            defaultExp = map.exp;
            return true;
        }
    }
    return false;
}

void ProcedureChangeScene::OnEnter(engine::ProcedureMachine& machine)
{
    // The same procedure object is entered for every change; a flag left from the last one would
    // let OnUpdate move on although the new row is missing.
    m_IsChangeSceneComplete = false;
    m_Error.clear();
    const int sceneId = machine.GetData<int>("NextSceneId");
    const auto* table = GameEntry::DataTable->GetDataTable<DRScene>();
    const DRScene* row = table ? table->GetDataRow(sceneId) : nullptr;
    if (!row) {
        // A content error: say so rather than sit behind the loading screen in silence.
        m_Error = AssetUtility::GetDataTableAsset("Scene") + ": no row " + std::to_string(sceneId) +
                  " (the Scene table names the map to enter)";
        MyDebug::LogError(m_Error);
        return;
    }

    GameEntry::Base->ResetNormalGameSpeed();
    IMapHost* host = s_mapHost;
    if (!host) MyDebug::LogError("no game manager to enter the map");
    // Has to come before SceneIndex changes below, or the old map would be stored under the new
    // index. On the first entry no map has been loaded, so nothing is saved.
    if (m_IsLoaded && host) host->SaveData();

    int sceneIndex = 0;
    int defaultExp = 0;
    if (MapForAssetName(row->AssetName(), sceneIndex, defaultExp)) {
        MyClient::SceneIndex = sceneIndex;
        if (host) host->SetDefaultExp(defaultExp);
    } else {
        MyDebug::LogError("Scene row " + std::to_string(sceneId) + " names no map: " + row->AssetName());
    }

    DataManager::Instance().ChangeScene();
    // Reload builds the map of MyClient::SceneIndex, so the index has to be set by now.
    if (host) host->Reload();

    m_IsChangeSceneComplete = true;
    m_IsLoaded = true;
}

void ProcedureChangeScene::OnUpdate(engine::ProcedureMachine& machine, float, float)
{
    if (m_IsChangeSceneComplete) machine.ChangeState<ProcedureGameMain>();
}

}  // namespace GF
