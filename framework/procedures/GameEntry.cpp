/*
 * Assembles the framework object and publishes its services through static references that the
 * procedures read. Waking installs the procedure chain and starting fills the references, so code
 * that goes through GameEntry::Base and its siblings has to run after start. The start-up queries
 * store nothing themselves: they go from the static Procedure reference to the machine and collect
 * the errors its procedures have kept.
 */
#include "framework/procedures/GameEntry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/procedures/ProcedureChangeScene.h"
#include "framework/procedures/ProcedureGameMain.h"
#include "framework/procedures/ProcedureInitResources.h"
#include "framework/procedures/ProcedureLaunch.h"
#include "framework/procedures/ProcedurePreload.h"
#include "framework/procedures/ProcedureSplash.h"

#include <array>
#include <memory>
#include <string_view>

namespace GF {

namespace {

// The services the game never calls, in the order the entry asks for them.
constexpr std::array<std::string_view, 14> kThinServices = {
    "DataNode", "Debugger", "Download", "Entity", "FileSystem", "Fsm", "Localization",
    "Network", "ObjectPool", "Scene", "Setting", "Sound", "UI", "WebRequest"};

// Thin services share one component class, so the type cannot tell them apart. This compares
// Kind() and returns the first match, or null when the object has none.
engine::FrameworkComponent* thinService(const engine::GameObject& object, std::string_view kind)
{
    for (auto* service : object.getComponents<engine::FrameworkComponent>())
        if (service->Kind() == kind) return service;
    return nullptr;
}

}  // namespace

engine::GameObject& GameEntry::Create(engine::Scene& scene, bool editorResourceMode)
{
    engine::Scene::Batch batch(scene);
    engine::GameObject& object = scene.createObject("GameFramework");
    object.addComponent<engine::BaseComponent>().SetEditorResourceMode(editorResourceMode);
    object.addComponent<engine::EventComponent>();
    object.addComponent<engine::ConfigComponent>();
    object.addComponent<engine::DataTableComponent>();
    object.addComponent<engine::ResourceComponent>();
    // Each kind has to match the string start() asks for: "Sound" added here is what fills the
    // Sound reference there, and a differing spelling would leave it null.
    for (std::string_view kind : kThinServices) object.addComponent<engine::FrameworkComponent>(std::string(kind));
    object.addComponent<engine::ProcedureComponent>();
    // The entry goes on the same object as the services, because awake() and start() search only
    // their own object.
    object.addComponent<GameEntry>();
    return object;
}

void GameEntry::awake()
{
    auto* procedures = gameObject().getComponent<engine::ProcedureComponent>();
    // A ProcedureLaunch already in the machine means the chain is installed, so waking a second
    // entry on this object does not add the procedures twice. Without a procedure service there is
    // nothing to fill.
    if (!procedures || procedures->Machine().GetProcedure<ProcedureLaunch>()) return;
    procedures->AddProcedure(std::make_unique<ProcedureLaunch>());
    procedures->AddProcedure(std::make_unique<ProcedureSplash>());
    procedures->AddProcedure(std::make_unique<ProcedureInitResources>());
    procedures->AddProcedure(std::make_unique<ProcedurePreload>());
    procedures->AddProcedure(std::make_unique<ProcedureChangeScene>());
    procedures->AddProcedure(std::make_unique<ProcedureGameMain>());
    procedures->SetEntranceProcedure<ProcedureLaunch>();
}

// The references are static, so if another entry starts later, its services replace these for all
// callers. A service absent from the object leaves its reference null.
void GameEntry::start()
{
    const engine::GameObject& object = gameObject();
    Base = object.getComponent<engine::BaseComponent>();
    Config = object.getComponent<engine::ConfigComponent>();
    DataNode = thinService(object, "DataNode");
    DataTable = object.getComponent<engine::DataTableComponent>();
    Debugger = thinService(object, "Debugger");
    Download = thinService(object, "Download");
    Entity = thinService(object, "Entity");
    Event = object.getComponent<engine::EventComponent>();
    FileSystem = thinService(object, "FileSystem");
    Fsm = thinService(object, "Fsm");
    Localization = thinService(object, "Localization");
    Network = thinService(object, "Network");
    ObjectPool = thinService(object, "ObjectPool");
    Procedure = object.getComponent<engine::ProcedureComponent>();
    Resource = object.getComponent<engine::ResourceComponent>();
    Scene = thinService(object, "Scene");
    Setting = thinService(object, "Setting");
    Sound = thinService(object, "Sound");
    UI = thinService(object, "UI");
    WebRequest = thinService(object, "WebRequest");
}

bool GameEntry::StartupFailed()
{
    engine::ProcedureComponent* procedures = Procedure.get();
    // Before start() has run there is no procedure service to ask, so false here means that no
    // failure is known yet, not that start-up succeeded.
    if (!procedures) return false;
    const engine::ProcedureMachine& machine = procedures->Machine();
    const auto* preload = machine.GetProcedure<ProcedurePreload>();
    const auto* changeScene = machine.GetProcedure<ProcedureChangeScene>();
    // A preload failure counts whichever procedure is current, but a scene error counts only while
    // the machine is still in the change. A splash error is left out, since it does not stop the
    // chain.
    return (preload && preload->HasFailed()) ||
           (changeScene && !changeScene->Error().empty() && machine.IsIn<ProcedureChangeScene>());
}

// Errors come in chain order: one splash error, two preload failures and a current scene error
// give four entries in that order. The list can be non-empty while StartupFailed() is false, as
// with a splash error alone.
std::vector<std::string> GameEntry::StartupErrors()
{
    std::vector<std::string> errors;
    engine::ProcedureComponent* procedures = Procedure.get();
    if (!procedures) return errors;
    const engine::ProcedureMachine& machine = procedures->Machine();
    if (const auto* splash = machine.GetProcedure<ProcedureSplash>(); splash && !splash->Error().empty())
        errors.push_back(splash->Error());
    if (const auto* preload = machine.GetProcedure<ProcedurePreload>())
        errors.insert(errors.end(), preload->Failures().begin(), preload->Failures().end());
    // A missing scene row holds the machine in the change until content is fixed.
    const auto* changeScene = machine.GetProcedure<ProcedureChangeScene>();
    if (changeScene && !changeScene->Error().empty() && machine.IsIn<ProcedureChangeScene>())
        errors.push_back(changeScene->Error());
    return errors;
}

}  // namespace GF
