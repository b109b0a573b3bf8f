#pragma once

#include <string_view>

namespace engine {

// Base of every data-table row. The store makes one row object per data line of a table file
// and lets it read itself; rows are not changed after loading.
class DataRow {
public:
    DataRow() = default;
    virtual ~DataRow() = default;
    DataRow(const DataRow&) = delete;
    DataRow& operator=(const DataRow&) = delete;

    virtual int Id() const = 0;
    // Reads one data line. A malformed line throws (DataRowError names the cell) or returns
    // false; either way the store fails the whole table.
    virtual bool ParseDataRow(std::string_view dataRowString, void* userData) = 0;
};

}  // namespace engine
