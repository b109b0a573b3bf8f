#pragma once

#include "engine/app/ProcedureMachine.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <typeindex>

namespace engine {

// The procedure service: runs a procedure machine once per frame on the frame's clocks.
// The machine enters its entrance procedure on the component's first update, after every
// behaviour of the scene's first frame has started.
class ProcedureComponent : public Behaviour {
public:
    ProcedureMachine& Machine() { return m_machine; }
    const ProcedureMachine& Machine() const { return m_machine; }

    void AddProcedure(std::unique_ptr<ProcedureBase> procedure) { m_machine.AddProcedure(std::move(procedure)); }
    template <class T>
    void SetEntranceProcedure()
    {
        m_entrance = std::type_index(typeid(T));
    }
    ProcedureBase* CurrentProcedure() const { return m_machine.CurrentProcedure(); }

protected:
    void update() override;
    void onDestroy() override;

private:
    ProcedureMachine m_machine;
    std::optional<std::type_index> m_entrance;
    bool m_started = false;
};

}  // namespace engine
