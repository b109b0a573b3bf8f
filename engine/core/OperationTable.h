/*
 * Turns member function pointers of a behaviour type into type-erased Operation records. The
 * function's signature picks the overload of add, which fixes both the argument kind and the
 * variant alternative read at call time. The typed lambda is then wrapped to take a plain
 * Behaviour, and the finished record goes to the registry.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Operation.h"
#include "engine/core/OperationRegistry.h"

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// What a behaviour type hands to content as callable operations. A type declares
//     static void operations(OperationTable<STItem>& ops) { ops.add("Play", &STItem::Play); }
// and TypeRegistry::add<T> registers them with the type.
template <class T>
class OperationTable {
public:
    // The type name is kept as a view, so its characters must outlive this table.
    OperationTable(OperationRegistry& registry, std::string_view type) : m_registry(registry), m_type(type) {}

    void add(std::string name, void (T::*fn)())
    {
        put(std::move(name), ArgumentKind::None, [fn](T& t, const CallArgument&) { (t.*fn)(); });
    }
    void add(std::string name, void (T::*fn)(int))
    {
        put(std::move(name), ArgumentKind::Int, [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<int>(a)); });
    }
    void add(std::string name, void (T::*fn)(const std::string&))
    {
        put(std::move(name), ArgumentKind::Text,
            [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<std::string>(a)); });
    }
    void add(std::string name, void (T::*fn)(std::string))
    {
        put(std::move(name), ArgumentKind::Text,
            [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<std::string>(a)); });
    }
    void add(std::string name, void (T::*fn)(bool))
    {
        put(std::move(name), ArgumentKind::Bool, [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<bool>(a)); });
    }

private:
    // For a behaviour of another type, accepts returns false but call throws std::bad_cast; an
    // argument of the wrong kind throws std::bad_variant_access. Both need checking before call is
    // used.
    template <class Call>
    void put(std::string name, ArgumentKind argument, Call call)
    {
        Operation op;
        op.name = std::move(name);
        op.argument = argument;
        op.owner = &typeid(T);
        op.accepts = [](const Behaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; };
        op.call = [call](Behaviour& b, const CallArgument& a) { call(dynamic_cast<T&>(b), a); };
        m_registry.add(m_type, std::move(op));
    }

    OperationRegistry& m_registry;
    std::string_view m_type;
};

}  // namespace engine
