/*
 * Keeps one process-wide map from row type names to the factories that create their tables,
 * searched by name or by type.
 */
#include "engine/app/DataRowRegistry.h"

namespace engine {

DataRowRegistry& DataRowRegistry::Instance()
{
    static DataRowRegistry registry;
    return registry;
}

bool DataRowRegistry::Register(RowType rowType)
{
    const auto it = m_byName.find(rowType.name);
    if (it != m_byName.end()) {
        return it->second.type == rowType.type;
    }
    // Copied out first, because rowType itself is moved into the map by the same call that needs
    // the key.
    std::string name = rowType.name;
    m_byName.emplace(std::move(name), std::move(rowType));
    return true;
}

const DataRowRegistry::RowType* DataRowRegistry::Find(std::string_view name) const
{
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : &it->second;
}

const DataRowRegistry::RowType* DataRowRegistry::Find(std::type_index type) const
{
    // The map is keyed by name, so a type is found by a linear scan.
    for (const auto& [name, rowType] : m_byName) {
        if (rowType.type == type) {
            return &rowType;
        }
    }
    return nullptr;
}

}  // namespace engine
