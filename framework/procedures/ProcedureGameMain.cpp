/*
 * Holds a requested map change in static fields until the next update hands it to
 * ProcedureChangeScene.
 */
#include "framework/procedures/ProcedureGameMain.h"

#include "engine/app/ProcedureMachine.h"
#include "framework/bus/Facade.h"
#include "framework/bus/MSG.h"
#include "framework/procedures/ProcedureChangeScene.h"

namespace GF {

void ProcedureGameMain::ChangeScene(int sceneId)
{
    m_needChangeScene = true;
    m_nextSceneId = sceneId;
}

void ProcedureGameMain::OnInit(engine::ProcedureMachine&)
{
    // One machine per run; a request left from an earlier run means nothing here.
    m_needChangeScene = false;
    m_nextSceneId = 0;
}

void ProcedureGameMain::OnEnter(engine::ProcedureMachine&)
{
    // Cleared before the notification, so a request made by a receiver of InitOver survives until
    // the next update.
    m_needChangeScene = false;
    MVC::Facade::getInstance()->SendNotification(MVC::MSG::InitOver);
}

void ProcedureGameMain::OnUpdate(engine::ProcedureMachine& machine, float, float)
{
    if (!m_needChangeScene) return;
    // Stored before the state change, because ProcedureChangeScene reads "NextSceneId" on entry.
    machine.SetData("NextSceneId", m_nextSceneId);
    machine.ChangeState<ProcedureChangeScene>();
}

}  // namespace GF
