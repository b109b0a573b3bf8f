#include "data/DRLocalization.h"

#include "data/DataRowCells.h"

namespace GF {

bool DRLocalization::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_ChineseSimplified = cells.String(3, "ChineseSimplified");
    m_ChineseTraditional = cells.String(4, "ChineseTraditional");
    m_English = cells.String(5, "English");
    return true;
}

}  // namespace GF
