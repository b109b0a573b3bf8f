/*
 * Fills the columns that the task tables have in common, so the row classes built on DRTaskRow
 * need no parser of their own. Columns 1 to 10 are read without gaps.
 */
#include "data/DRTaskRow.h"

#include "data/DataRowCells.h"

namespace GF {

bool DRTaskRow::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_Des1 = cells.String(2, "Des1");
    m_Des2 = cells.String(3, "Des2");
    m_TaskType = cells.Int(4, "TaskType");
    m_Target = cells.String(5, "Target");
    m_Level = cells.Int(6, "Level");
    m_Number = cells.Int(7, "Number");
    m_RewardType = cells.Int(8, "RewardType");
    m_RewardValue = cells.Int(9, "RewardValue");
    m_Eid = cells.String(10, "Eid");
    return true;
}

}  // namespace GF
