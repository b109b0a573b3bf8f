#pragma once

#include "engine/app/ProcedureBase.h"

#include <string>

namespace GF {

// Opens the loading panel, then goes on to the resource start-up (or straight to preloading
// in editor resource mode).
class ProcedureSplash : public engine::ProcedureBase {
public:
    void OnEnter(engine::ProcedureMachine& machine) override;
    void OnUpdate(engine::ProcedureMachine& machine, float elapseSeconds, float realElapseSeconds) override;

    // Set when the loading panel could not be made.
    const std::string& Error() const { return m_Error; }

private:
    std::string m_Error;
};

}  // namespace GF
