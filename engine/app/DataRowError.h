#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by a row parse for a cell it cannot read, so the store's error names the cell.
class DataRowError : public std::runtime_error {
public:
    DataRowError(int cellIndex, const std::string& message)
        : std::runtime_error(message), m_cellIndex(cellIndex)
    {
    }

    // Position of the offending cell, counted from 0.
    int CellIndex() const { return m_cellIndex; }

private:
    int m_cellIndex;
};

}  // namespace engine
