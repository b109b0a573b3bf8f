#pragma once

#include "engine/app/DataTable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Row types by name, so a table can be created from the name a caller holds ("GF.DRBuilding").
class DataRowRegistry {
public:
    struct RowType {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<DataTableBase>(std::string tableName)> createTable;
    };

    // The registry the game registers its row types in.
    static DataRowRegistry& Instance();

    // False when the name is already taken by another type; registering a type twice is harmless.
    bool Register(RowType rowType);

    template <class T>
    bool Register(std::string name)
    {
        std::string rowTypeName = name;
        return Register(RowType{std::move(name), typeid(T), [rowTypeName](std::string tableName) {
                                    return std::unique_ptr<DataTableBase>(
                                        std::make_unique<DataTable<T>>(rowTypeName, std::move(tableName)));
                                }});
    }

    const RowType* Find(std::string_view name) const;
    const RowType* Find(std::type_index type) const;

private:
    std::map<std::string, RowType, std::less<>> m_byName;
};

}  // namespace engine
