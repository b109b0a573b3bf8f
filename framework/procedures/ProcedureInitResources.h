#pragma once

#include "engine/app/ProcedureBase.h"

namespace GF {

// Starts the resource system and waits for its completion.
class ProcedureInitResources : public engine::ProcedureBase {
public:
    void OnEnter(engine::ProcedureMachine& machine) override;
    void OnUpdate(engine::ProcedureMachine& machine, float elapseSeconds, float realElapseSeconds) override;

private:
    bool m_InitResourcesComplete = false;
};

}  // namespace GF
