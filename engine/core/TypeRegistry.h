#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/OperationRegistry.h"
#include "engine/core/OperationTable.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// Behaviour types that templates may name, by type name. Process-wide; the engine's own
// folders register on first use through explicit calls (static-initialiser registration
// would be dropped by the linker from a static library). The game adds its types by
// calling add() at start, or through addRegistrar() before the first use.
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;
    using Registrar = void (*)(TypeRegistry&);

    // The process-wide registry; the engine's types are in it on return.
    static TypeRegistry& instance();
    // Runs `registrar` on the registry now if it exists, otherwise on first use. Calling it
    // twice with the same function runs it once.
    static void addRegistrar(Registrar registrar);

    // Registers T under `name`. A second registration of the same name replaces the first.
    // A type with `static void operations(OperationTable<T>&)` hands content its operations.
    template <class T>
    void add(std::string name)
    {
        add(name, typeid(T), [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); });
        if constexpr (requires(OperationTable<T>& table) { T::operations(table); }) {
            OperationTable<T> table(m_operations, name);
            T::operations(table);
        }
    }
    void add(std::string name, std::type_index type, Factory factory);

    bool contains(std::string_view name) const;
    // Null for an unknown name.
    std::unique_ptr<Behaviour> create(std::string_view name) const;
    // The registered name of a behaviour's dynamic type; empty when not registered.
    const std::string& nameOf(const Behaviour& behaviour) const;
    template <class T>
    const std::string& nameOf() const
    {
        return nameOf(std::type_index(typeid(T)));
    }
    const std::string& nameOf(std::type_index type) const;
    // Sorted, for tools and error messages.
    std::vector<std::string> names() const;
    // Operations by registered type name, for handlers bound in templates.
    const OperationRegistry& operations() const { return m_operations; }

    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

private:
    struct Entry {
        std::type_index type;
        Factory factory;
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> m_byName;
    std::unordered_map<std::type_index, std::string> m_byType;
    OperationRegistry m_operations;
};

}  // namespace engine
