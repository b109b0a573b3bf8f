/*
 * Starts the resource system on entry, then polls a flag each update until the completion callback
 * has set it.
 */
#include "framework/procedures/ProcedureInitResources.h"

#include "engine/app/ProcedureMachine.h"
#include "engine/app/ResourceComponent.h"
#include "framework/procedures/GameEntry.h"
#include "framework/procedures/ProcedurePreload.h"

namespace GF {

void ProcedureInitResources::OnEnter(engine::ProcedureMachine&)
{
    // Reset before the call, since resetting afterwards would wipe a completion reported at once.
    m_InitResourcesComplete = false;
    GameEntry::Resource->InitResources([this] { m_InitResourcesComplete = true; });
}

void ProcedureInitResources::OnUpdate(engine::ProcedureMachine& machine, float, float)
{
    if (m_InitResourcesComplete) machine.ChangeState<ProcedurePreload>();
}

}  // namespace GF
