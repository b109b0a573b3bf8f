#pragma once

#include "engine/app/ProcedureBase.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {

// A finite-state machine whose states are procedures, with a small store of named values
// the procedures hand each other. One procedure runs at a time; changing state leaves the
// current one and enters the next at once.
class ProcedureMachine {
public:
    using Value = std::variant<int, float, bool, std::string>;

    ProcedureMachine() = default;
    ~ProcedureMachine();
    ProcedureMachine(const ProcedureMachine&) = delete;
    ProcedureMachine& operator=(const ProcedureMachine&) = delete;

    // One instance per type; adding a second of the same type throws std::logic_error.
    void AddProcedure(std::unique_ptr<ProcedureBase> procedure);
    ProcedureBase* GetProcedure(std::type_index type) const;
    template <class T>
    T* GetProcedure() const
    {
        return static_cast<T*>(GetProcedure(typeid(T)));
    }
    bool HasProcedure(std::type_index type) const { return GetProcedure(type) != nullptr; }

    // Enters the first procedure. Throws std::logic_error for an unknown type or when running.
    void Start(std::type_index type);
    template <class T>
    void Start()
    {
        Start(typeid(T));
    }
    // Leaves the current procedure and enters `type`. Throws std::logic_error for an unknown type.
    void ChangeState(std::type_index type);
    template <class T>
    void ChangeState()
    {
        ChangeState(typeid(T));
    }

    bool IsRunning() const { return m_current != nullptr; }
    ProcedureBase* CurrentProcedure() const { return m_current; }
    template <class T>
    bool IsIn() const
    {
        return m_current && m_currentType == std::type_index(typeid(T));
    }
    // Seconds of game time since the current procedure was entered.
    float CurrentStateTime() const { return m_currentStateTime; }

    void Update(float elapseSeconds, float realElapseSeconds);
    // Leaves the current procedure (isShutdown true); the machine can be started again.
    void Shutdown();

    void SetData(std::string name, Value value);
    bool HasData(std::string_view name) const;
    bool RemoveData(std::string_view name);
    // The value as T, or `fallback` when absent or of another kind.
    template <class T>
    T GetData(std::string_view name, T fallback = T{}) const
    {
        auto it = m_data.find(name);
        if (it == m_data.end()) return fallback;
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }

private:
    ProcedureBase& Require(std::type_index type) const;

    std::vector<std::pair<std::type_index, std::unique_ptr<ProcedureBase>>> m_procedures;
    std::map<std::string, Value, std::less<>> m_data;
    ProcedureBase* m_current = nullptr;
    std::type_index m_currentType = typeid(void);
    float m_currentStateTime = 0.f;
};

}  // namespace engine
