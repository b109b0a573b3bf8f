#pragma once

#include "data/DataTableExtension.h"
#include "engine/app/DataRowError.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GF {

// The cells of one row line, read by position. A missing or malformed cell throws
// engine::DataRowError naming the cell and the property, so the table's error can point at it.
class DataRowCells {
public:
    // Every cell must be UTF-8: a text that is not would reach the screen as garbage.
    explicit DataRowCells(std::string_view dataRowString)
        : m_cells(DataTableExtension::SplitDataRow(dataRowString))
    {
        for (std::size_t i = 0; i < m_cells.size(); ++i) {
            if (const std::optional<std::size_t> at = DataTableExtension::InvalidUtf8At(m_cells[i])) {
                throw engine::DataRowError(static_cast<int>(i),
                                           "not UTF-8 text at character " + std::to_string(*at));
            }
        }
    }

    std::size_t Size() const { return m_cells.size(); }

    template <class Codec>
    auto Read(std::size_t index, std::string_view property, Codec codec) const -> decltype(codec(std::string_view{}))
    {
        if (index >= m_cells.size()) {
            throw engine::DataRowError(static_cast<int>(index),
                                       std::string(property) + ": missing (the row has " +
                                           std::to_string(m_cells.size()) + " cells)");
        }
        try {
            return codec(m_cells[index]);
        } catch (const std::exception& e) {
            throw engine::DataRowError(static_cast<int>(index), std::string(property) + ": " + e.what());
        }
    }

    int Int(std::size_t index, std::string_view property) const
    {
        return Read(index, property, &DataTableExtension::ParseInt);
    }
    std::string String(std::size_t index, std::string_view property) const
    {
        return Read(index, property, &DataTableExtension::ParseString);
    }

private:
    std::vector<std::string_view> m_cells;
};

}  // namespace GF
