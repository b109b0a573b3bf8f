/*
 * Hands control to ProcedureSplash on its first update and does no other work itself.
 */
#include "framework/procedures/ProcedureLaunch.h"

#include "engine/app/ProcedureMachine.h"
#include "framework/procedures/ProcedureSplash.h"

namespace GF {

void ProcedureLaunch::OnUpdate(engine::ProcedureMachine& machine, float, float)
{
    machine.ChangeState<ProcedureSplash>();
}

}  // namespace GF
