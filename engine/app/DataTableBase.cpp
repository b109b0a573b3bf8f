/*
 * Parses table text into rows and indexes them by Id. ParseText cuts the text into lines and
 * passes each data line to AddRow, which creates a row, lets it read itself and stores it. m_rows
 * owns the rows in file order, while m_byId holds plain pointers to them, so the two must change
 * together.
 */
#include "engine/app/DataTableBase.h"

#include "engine/app/DataRowError.h"

#include <exception>

namespace engine {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string Located(std::string_view assetName, int line, std::string_view detail)
{
    std::string message(assetName);
    message += ": line ";
    message += std::to_string(line);
    message += ": ";
    message += detail;
    return message;
}

}  // namespace

DataTableBase::DataTableBase(std::type_index rowType, std::string rowTypeName, std::string name)
    : m_rowType(rowType), m_rowTypeName(std::move(rowTypeName)), m_name(std::move(name))
{
}

DataRow* DataTableBase::GetDataRowBase(int id) const
{
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

std::vector<DataRow*> DataTableBase::GetAllDataRowsBase() const
{
    std::vector<DataRow*> rows;
    rows.reserve(m_rows.size());
    for (const auto& row : m_rows) {
        rows.push_back(row.get());
    }
    return rows;
}

// Destroys the rows, so row pointers handed out earlier become invalid.
void DataTableBase::Clear()
{
    m_rows.clear();
    m_byId.clear();
}

std::optional<std::string> DataTableBase::ParseText(std::string_view text, std::string_view assetName,
                                                    void* userData)
{
    // Editors like to put a byte-order mark in front; it is not part of the first line.
    if (text.starts_with(kUtf8Bom)) {
        text.remove_prefix(kUtf8Bom.size());
    }
    // Skipped lines are counted too, so the number in an error matches the file. Rows already in
    // the table are not cleared first: a second text adds to them, and an Id they hold counts as a
    // duplicate.
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        const std::string_view line = text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
        ++lineNumber;
        if (end == std::string_view::npos) {
            pos = text.size();
        } else {
            // Moves past the line break: two characters for CR LF, one for a lone CR or LF.
            pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (auto error = AddRow(line, userData)) {
            Clear();
            return Located(assetName, lineNumber, *error);
        }
    }
    return std::nullopt;
}

std::optional<std::string> DataTableBase::AddRow(std::string_view line, void* userData)
{
    std::unique_ptr<DataRow> row = CreateRow();
    try {
        if (!row->ParseDataRow(line, userData)) {
            return "row rejected by " + m_rowTypeName;
        }
    } catch (const DataRowError& e) {
        // This handler must stand before the one for std::exception, a base of DataRowError, or
        // the cell index would be lost.
        return "cell " + std::to_string(e.CellIndex()) + ": " + e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
    const int id = row->Id();
    // Checked before anything is stored, so a refused row is in neither container.
    if (m_byId.contains(id)) {
        return "duplicate Id " + std::to_string(id);
    }
    m_byId.emplace(id, row.get());
    m_rows.push_back(std::move(row));
    return std::nullopt;
}

}  // namespace engine
