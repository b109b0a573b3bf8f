#pragma once

#include "engine/app/DataTableBase.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// The typed face of a table: rows come back as the row class T.
template <class T>
class DataTable final : public DataTableBase {
public:
    DataTable(std::string rowTypeName, std::string name)
        : DataTableBase(typeid(T), std::move(rowTypeName), std::move(name))
    {
    }

    // The row with that Id, or nullptr. Rows stay owned by the table.
    T* GetDataRow(int id) const { return static_cast<T*>(GetDataRowBase(id)); }

    std::vector<T*> GetAllDataRows() const
    {
        std::vector<T*> rows;
        for (DataRow* row : GetAllDataRowsBase()) {
            rows.push_back(static_cast<T*>(row));
        }
        return rows;
    }

protected:
    std::unique_ptr<DataRow> CreateRow() const override { return std::make_unique<T>(); }
};

}  // namespace engine
