#pragma once

#include "engine/app/DataRow.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// One table of the data-table store: the rows of one row type (and optional table name),
// kept in file order and found by Id.
class DataTableBase {
public:
    DataTableBase(std::type_index rowType, std::string rowTypeName, std::string name);
    virtual ~DataTableBase() = default;
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    std::type_index RowType() const { return m_rowType; }
    const std::string& RowTypeName() const { return m_rowTypeName; }
    // Empty for a table without a name.
    const std::string& Name() const { return m_name; }

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool HasDataRow(int id) const { return m_byId.contains(id); }
    DataRow* GetDataRowBase(int id) const;
    // All rows in the order of the table file.
    std::vector<DataRow*> GetAllDataRowsBase() const;

    // Fills the table from the text of a table file: lines end at CR, LF or CR LF; empty lines
    // and lines starting with "#" are skipped wherever they stand; every other line is a row.
    // Returns an error naming the asset, line and cell; the table is then left empty, because
    // one bad row fails the whole table.
    std::optional<std::string> ParseText(std::string_view text, std::string_view assetName, void* userData);
    void Clear();

protected:
    virtual std::unique_ptr<DataRow> CreateRow() const = 0;

private:
    std::optional<std::string> AddRow(std::string_view line, void* userData);

    std::type_index m_rowType;
    std::string m_rowTypeName;
    std::string m_name;
    std::vector<std::unique_ptr<DataRow>> m_rows;
    std::unordered_map<int, DataRow*> m_byId;
};

}  // namespace engine
