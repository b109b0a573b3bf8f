/*
 * Starts the config and table loads on entry, then checks on each update whether the assets have
 * loaded, the client is ready and the data is built. Load events fill m_LoadedFlag and m_Failures,
 * which OnUpdate reads to decide whether to wait, stop or go on to ProcedureChangeScene. The event
 * subscriptions last from OnEnter to OnLeave.
 */
#include "framework/procedures/ProcedurePreload.h"

#include "data/DataManager.h"
#include "data/DataTableExtension.h"
#include "engine/app/ConfigComponent.h"
#include "engine/app/DataTableComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/ProcedureMachine.h"
#include "engine/platform/Platform.h"
#include "framework/client/MyClient.h"
#include "framework/client/MyDebug.h"
#include "framework/procedures/AssetUtility.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/ProcedureChangeScene.h"

#include <algorithm>
#include <exception>

namespace GF {

void ProcedurePreload::OnEnter(engine::ProcedureMachine&)
{
    // Cleared so that a second entry does not start with the flags or failures of the first.
    m_LoadedFlag.clear();
    m_Failures.clear();
    m_DataPrepared = false;
    engine::EventComponent& events = *GameEntry::Event;
    auto success = [this](const engine::GameEventArgs& e) { OnLoadSuccess(e); };
    auto failure = [this](const engine::GameEventArgs& e) { OnLoadFailure(e); };
    // The lambdas capture this, so the handles are kept for Unsubscribe to remove on leaving.
    // Subscribing comes before the loads, because a report made inside a load call would otherwise
    // be missed.
    m_Subscriptions = {events.Subscribe(engine::GameEventArgs::LoadConfigSuccess, success),
                       events.Subscribe(engine::GameEventArgs::LoadConfigFailure, failure),
                       events.Subscribe(engine::GameEventArgs::LoadDataTableSuccess, success),
                       events.Subscribe(engine::GameEventArgs::LoadDataTableFailure, failure)};

    // Each flag goes in before its load starts: the services may report inside the call.
    const std::string configAsset = AssetUtility::GetConfigAsset(ConfigName);
    m_LoadedFlag[configAsset] = false;
    GameEntry::Config->ReadData(configAsset, this);

    for (std::string_view name : DataTableNames) {
        const std::string tableAsset = AssetUtility::GetDataTableAsset(name);
        m_LoadedFlag[tableAsset] = false;
        DataTableExtension::LoadDataTable(GameEntry::DataTable->Store(), name, tableAsset, this);
    }
}

void ProcedurePreload::OnUpdate(engine::ProcedureMachine& machine, float, float)
{
    // A failed load leaves its flag false, so this test also holds the game here after a load
    // failure.
    if (std::any_of(m_LoadedFlag.begin(), m_LoadedFlag.end(), [](const auto& flag) { return !flag.second; })) return;

    MyClient* client = MyClient::Instance.get();
    // Repeated on each frame spent waiting for IsReady, so a client that appears late still gets
    // it.
    if (client) client->isLocalization = true;
    if (!MyClient::IsReady) return;

    if (!m_DataPrepared) {
        m_DataPrepared = true;
        // The flag is set first, so a reader that throws must not leave the data half made
        // with nothing reported: start-up stops here either way.
        try {
            if (!DataManager::Instance().Init(GameEntry::DataTable->Store())) {
                // Each line names the file and what is wrong with it.
                for (const std::string& error : DataManager::Instance().LoadErrors()) m_Failures.push_back(error);
            }
        } catch (const std::exception& e) {
            m_Failures.push_back(std::string("GameData: ") + e.what());
        }
        if (HasFailed()) MyDebug::LogError("start-up stopped: a GameData file failed to load");
    }
    // After a failed preparation the later frames end here; m_DataPrepared blocks a second Init
    // and a second log line.
    if (HasFailed()) return;

    // Without a stored SceneId the index is 0, which SceneIdForIndex turns into scene row 2.
    MyClient::SceneIndex = engine::Platform::current().prefs().getInt("SceneId", 0);
    if (client) client->InitLocalization();
    machine.SetData("NextSceneId", SceneIdForIndex(MyClient::SceneIndex));
    machine.ChangeState<ProcedureChangeScene>();
}

void ProcedurePreload::OnLeave(engine::ProcedureMachine&, bool) { Unsubscribe(); }

int ProcedurePreload::SceneIdForIndex(int sceneIndex)
{
    switch (sceneIndex) {
    case 1: return 4;
    case 2: return 5;
    default: return 2;
    }
}

void ProcedurePreload::OnLoadSuccess(const engine::GameEventArgs& e)
{
    // Other loads raise the same events. UserData is the pointer OnEnter passed with each request,
    // so reports for other requesters are skipped.
    if (e.UserData != this) return;
    m_LoadedFlag[e.AssetName] = true;
}

void ProcedurePreload::OnLoadFailure(const engine::GameEventArgs& e)
{
    if (e.UserData != this) return;
    // The service has logged the error with its line and field already; most messages
    // start with the asset name.
    m_Failures.push_back(e.ErrorMessage.starts_with(e.AssetName) ? e.ErrorMessage
                                                                 : e.AssetName + ": " + e.ErrorMessage);
}

void ProcedurePreload::Unsubscribe()
{
    // With no event component left there is nothing to unsubscribe from; clearing the handles
    // makes a second call do nothing.
    if (engine::EventComponent* events = GameEntry::Event.get())
        for (int handle : m_Subscriptions) events->Unsubscribe(handle);
    m_Subscriptions.clear();
}

}  // namespace GF
