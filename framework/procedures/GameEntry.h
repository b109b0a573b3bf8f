#pragma once

#include "engine/app/BaseComponent.h"
#include "engine/app/ConfigComponent.h"
#include "engine/app/DataTableComponent.h"
#include "engine/app/EventComponent.h"
#include "engine/app/FrameworkComponent.h"
#include "engine/app/ProcedureComponent.h"
#include "engine/app/ResourceComponent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace GF {

// The framework entry: one static property per framework service, filled when this behaviour
// starts from the services on its own object. Game code uses Base, Config, DataTable, Event
// and Resource; the others are there because the framework has them.
class GameEntry : public engine::Behaviour {
public:
    static inline engine::Ref<engine::BaseComponent> Base;
    static inline engine::Ref<engine::ConfigComponent> Config;
    static inline engine::Ref<engine::FrameworkComponent> DataNode;
    static inline engine::Ref<engine::DataTableComponent> DataTable;
    static inline engine::Ref<engine::FrameworkComponent> Debugger;
    static inline engine::Ref<engine::FrameworkComponent> Download;
    static inline engine::Ref<engine::FrameworkComponent> Entity;
    static inline engine::Ref<engine::EventComponent> Event;
    static inline engine::Ref<engine::FrameworkComponent> FileSystem;
    static inline engine::Ref<engine::FrameworkComponent> Fsm;
    static inline engine::Ref<engine::FrameworkComponent> Localization;
    static inline engine::Ref<engine::FrameworkComponent> Network;
    static inline engine::Ref<engine::FrameworkComponent> ObjectPool;
    static inline engine::Ref<engine::ProcedureComponent> Procedure;
    static inline engine::Ref<engine::ResourceComponent> Resource;
    static inline engine::Ref<engine::FrameworkComponent> Scene;
    static inline engine::Ref<engine::FrameworkComponent> Setting;
    static inline engine::Ref<engine::FrameworkComponent> Sound;
    static inline engine::Ref<engine::FrameworkComponent> UI;
    static inline engine::Ref<engine::FrameworkComponent> WebRequest;

    // Builds the entry object "GameFramework" with every service and this behaviour, as the
    // launch scene template holds it (for tests that need the entry without the rest).
    static engine::GameObject& Create(engine::Scene& scene, bool editorResourceMode = false);

    // Start-up met a content error it cannot get past (the game stays on the loading screen
    // or in the map change); a headless runner reports StartupErrors() and exits non-zero.
    static bool StartupFailed();
    // Every content error start-up met, also those it carried on past (a missing loading
    // panel), one line each naming the asset.
    static std::vector<std::string> StartupErrors();

protected:
    // Gives the procedure service on this object the game's six procedures, the machine
    // starting in ProcedureLaunch: procedures are code, so content names only the services.
    void awake() override;
    void start() override;
};

}  // namespace GF
