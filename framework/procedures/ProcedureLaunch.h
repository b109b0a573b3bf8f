#pragma once

#include "engine/app/ProcedureBase.h"

namespace GF {

// The first state: passes on to the splash at its first frame.
class ProcedureLaunch : public engine::ProcedureBase {
public:
    void OnUpdate(engine::ProcedureMachine& machine, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace GF
