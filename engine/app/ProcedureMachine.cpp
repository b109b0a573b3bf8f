/*
 * Runs one procedure at a time through m_current, a raw pointer into the owned list, with its type
 * and state time kept beside it. Start and ChangeState look up the target, switch these three
 * fields and only then call OnEnter, so the entered procedure already sees itself as current.
 * Named values live in a separate map that state changes and Shutdown leave untouched.
 */
#include "engine/app/ProcedureMachine.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace engine {

ProcedureMachine::~ProcedureMachine()
{
    // Destructors must not throw; a procedure that fails while leaving is simply dropped.
    try {
        Shutdown();
        for (auto& [type, procedure] : m_procedures) procedure->OnDestroy(*this);
    } catch (...) {
    }
}

void ProcedureMachine::AddProcedure(std::unique_ptr<ProcedureBase> procedure)
{
    if (!procedure) throw std::logic_error("procedure machine: null procedure");
    // Moving the unique_ptr below does not move the object, so this reference stays valid. typeid
    // on it gives the dynamic type, which becomes the lookup key.
    ProcedureBase& added = *procedure;
    const std::type_info& info = typeid(added);
    const std::type_index type(info);
    if (GetProcedure(type)) throw std::logic_error("procedure machine: " + typeName(info) + " added twice");
    m_procedures.emplace_back(type, std::move(procedure));
    added.OnInit(*this);
}

ProcedureBase* ProcedureMachine::GetProcedure(std::type_index type) const
{
    for (const auto& [t, procedure] : m_procedures)
        if (t == type) return procedure.get();
    return nullptr;
}

ProcedureBase& ProcedureMachine::Require(std::type_index type) const
{
    ProcedureBase* procedure = GetProcedure(type);
    if (!procedure) throw std::logic_error(std::string("procedure machine: no procedure ") + type.name());
    return *procedure;
}

void ProcedureMachine::Start(std::type_index type)
{
    if (m_current) throw std::logic_error("procedure machine: already running");
    ProcedureBase& next = Require(type);
    m_current = &next;
    m_currentType = type;
    m_currentStateTime = 0.f;
    next.OnEnter(*this);
}

void ProcedureMachine::ChangeState(std::type_index type)
{
    // Looked up before leaving, so an unknown type throws while the current procedure is still
    // running.
    ProcedureBase& next = Require(type);
    if (m_current) m_current->OnLeave(*this, false);
    m_current = &next;
    m_currentType = type;
    m_currentStateTime = 0.f;
    next.OnEnter(*this);
}

void ProcedureMachine::Update(float elapseSeconds, float realElapseSeconds)
{
    if (!m_current) return;
    // Added before the call: entered at 0, a procedure whose first update lasts 0.02 s already
    // reads 0.02 in OnUpdate.
    m_currentStateTime += elapseSeconds;
    m_current->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

void ProcedureMachine::Shutdown()
{
    ProcedureBase* current = m_current;
    // Cleared before OnLeave, so IsRunning is false inside it and a repeated Shutdown, such as the
    // destructor's, does nothing.
    m_current = nullptr;
    m_currentType = typeid(void);
    if (current) current->OnLeave(*this, true);
}

void ProcedureMachine::SetData(std::string name, Value value)
{
    m_data.insert_or_assign(std::move(name), std::move(value));
}

bool ProcedureMachine::HasData(std::string_view name) const { return m_data.find(name) != m_data.end(); }

bool ProcedureMachine::RemoveData(std::string_view name)
{
    auto it = m_data.find(name);
    if (it == m_data.end()) return false;
    m_data.erase(it);
    return true;
}

}  // namespace engine
