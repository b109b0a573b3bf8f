#pragma once

#include "engine/core/Operation.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Operations that content may call, per registered behaviour type name. Filled through
// OperationTable when a type is added to the TypeRegistry.
class OperationRegistry {
public:
    void add(std::string_view type, Operation operation);
    // Forgets every operation of the type (it was registered again).
    void removeType(std::string_view type);
    // Null when the type has no operation of that name.
    std::shared_ptr<const Operation> find(std::string_view type, std::string_view name) const;

private:
    using ByName = std::map<std::string, std::shared_ptr<const Operation>, std::less<>>;
    std::map<std::string, ByName, std::less<>> m_byType;
};

}  // namespace engine
