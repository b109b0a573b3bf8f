/*
 * Keeps operations in a two-level map, type name then operation name, and hands them out as shared
 * pointers, so a holder's operation outlives its replacement or removal here.
 */
#include "engine/core/OperationRegistry.h"

#include <utility>

namespace engine {

void OperationRegistry::add(std::string_view type, Operation operation)
{
    auto byType = m_byType.find(type);
    if (byType == m_byType.end()) byType = m_byType.emplace(std::string(type), ByName{}).first;
    // Copied first because the next statement moves the operation, its name included, while also
    // needing that name as the key.
    std::string name = operation.name;
    byType->second.insert_or_assign(std::move(name), std::make_shared<const Operation>(std::move(operation)));
}

void OperationRegistry::removeType(std::string_view type)
{
    if (auto it = m_byType.find(type); it != m_byType.end()) m_byType.erase(it);
}

std::shared_ptr<const Operation> OperationRegistry::find(std::string_view type, std::string_view name) const
{
    auto byType = m_byType.find(type);
    if (byType == m_byType.end()) return nullptr;
    auto it = byType->second.find(name);
    return it == byType->second.end() ? nullptr : it->second;
}

}  // namespace engine
