/*
 * Tries to open the loading panel on entry and moves on at the next update, whether or not the
 * panel opened. The resource mode of the base component picks the next state: preloading directly,
 * or the resource start-up first.
 */
#include "framework/procedures/ProcedureSplash.h"

#include "engine/app/BaseComponent.h"
#include "engine/app/ProcedureMachine.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/ProcedureInitResources.h"
#include "framework/procedures/ProcedurePreload.h"
#include "framework/client/MyDebug.h"
#include "framework/ui/UIManager.h"

#include <exception>

namespace GF {

void ProcedureSplash::OnEnter(engine::ProcedureMachine&)
{
    // Cleared so that an error from an earlier entry does not linger.
    m_Error.clear();
    UIManager* ui = UIManager::Instance.get();
    if (!ui) {
        MyDebug::LogError("no panel manager: the loading panel cannot open");
        return;
    }
    try {
        ui->OpenUI(EUITYPE::UILoading);
    } catch (const std::exception& e) {
        // Content without a loading panel: say so and carry on loading.
        m_Error = std::string("loading panel: ") + e.what();
        MyDebug::LogError(m_Error);
    }
}

void ProcedureSplash::OnUpdate(engine::ProcedureMachine& machine, float, float)
{
    if (GameEntry::Base->EditorResourceMode())
        machine.ChangeState<ProcedurePreload>();
    else
        machine.ChangeState<ProcedureInitResources>();
}

}  // namespace GF
