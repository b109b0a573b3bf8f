#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace engine {

class Behaviour;

// The argument a bound call passes: none, an int, a text or a bool. The index of the
// variant is the ArgumentKind.
using CallArgument = std::variant<std::monostate, int, std::string, bool>;
enum class ArgumentKind { None = 0, Int = 1, Text = 2, Bool = 3 };

inline ArgumentKind kindOf(const CallArgument& argument) { return static_cast<ArgumentKind>(argument.index()); }

inline std::string_view argumentKindName(ArgumentKind kind)
{
    switch (kind) {
    case ArgumentKind::None: return "no argument";
    case ArgumentKind::Int: return "an int argument";
    case ArgumentKind::Text: return "a text argument";
    case ArgumentKind::Bool: return "a bool argument";
    }
    return "an unknown argument";
}

// A named operation of a behaviour type that content may bind to (a button's click).
// Registered with the type through OperationTable; never looked up by reflection.
struct Operation {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    const std::type_info* owner = nullptr;             // the C++ type that declares it
    std::function<bool(const Behaviour&)> accepts;     // the behaviour is of that type
    std::function<void(Behaviour&, const CallArgument&)> call;  // the argument is of `argument`'s kind
};

}  // namespace engine
