#pragma once

#include "engine/app/ProcedureBase.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct GameEventArgs;
}

namespace GF {

// Loads the configuration and the fourteen tables, releases the client's start routine,
// waits for the client, prepares the data and picks the map to enter.
//
// An asset that fails to load keeps the game here, on the loading screen; the failure is
// logged with the asset, line and field and reported by HasFailed() so a headless runner
// can stop instead of waiting for ever.
class ProcedurePreload : public engine::ProcedureBase {
public:
    static constexpr std::array<std::string_view, 14> DataTableNames = {
        "Scene",    "Building", "Equipment",  "Staff",        "MapUnlock",   "StaffBuff",   "Map1Task",
        "Map2Task", "Map3Task", "ExamResult", "Localization", "Map1BigTask", "Map2BigTask", "Map3BigTask"};
    static constexpr std::string_view ConfigName = "DefaultConfig";

    void OnEnter(engine::ProcedureMachine& machine) override;
    void OnUpdate(engine::ProcedureMachine& machine, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(engine::ProcedureMachine& machine, bool isShutdown) override;

    // Scene row to enter for a stored map index: 4 for 1, 5 for 2, else 2.
    static int SceneIdForIndex(int sceneIndex);

    bool HasFailed() const { return !m_Failures.empty(); }
    // One line per failure, naming the asset.
    const std::vector<std::string>& Failures() const { return m_Failures; }
    // Asset name -> loaded, for every asset this entry asked for.
    const std::map<std::string, bool>& LoadedFlags() const { return m_LoadedFlag; }

private:
    void OnLoadSuccess(const engine::GameEventArgs& e);
    void OnLoadFailure(const engine::GameEventArgs& e);
    void Unsubscribe();

    std::map<std::string, bool> m_LoadedFlag;
    std::vector<std::string> m_Failures;
    std::vector<int> m_Subscriptions;
    bool m_DataPrepared = false;
};

}  // namespace GF
