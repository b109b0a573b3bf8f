#pragma once

namespace engine {

class ProcedureMachine;

// One state of a procedure machine. The machine makes one instance per procedure type and
// keeps it for the whole run, so fields survive from one entry to the next.
class ProcedureBase {
public:
    virtual ~ProcedureBase() = default;

    // Once, when the procedure is added to the machine.
    virtual void OnInit(ProcedureMachine&) {}
    virtual void OnEnter(ProcedureMachine&) {}
    // Once per frame while this is the current procedure.
    virtual void OnUpdate(ProcedureMachine&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(ProcedureMachine&, bool /*isShutdown*/) {}
    // Once, when the machine is destroyed.
    virtual void OnDestroy(ProcedureMachine&) {}
};

}  // namespace engine
