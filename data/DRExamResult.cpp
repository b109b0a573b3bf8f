/*
 * Fills an exam result row from one line of table text, reading columns 1 to 5 in order through
 * DataRowCells.
 */
#include "data/DRExamResult.h"

#include "data/DataRowCells.h"

namespace GF {

bool DRExamResult::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_Photo = cells.String(2, "Photo");
    m_Name = cells.String(3, "Name");
    m_Score = cells.Int(4, "Score");
    m_Type = cells.Int(5, "Type");
    return true;
}

}  // namespace GF
