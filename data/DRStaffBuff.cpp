/*
 * Fills a buff row from one line of table text, with a list of floats per star grade; column 3 is
 * not read.
 */
#include "data/DRStaffBuff.h"

#include "data/DataRowCells.h"

namespace GF {

bool DRStaffBuff::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_Name = cells.String(2, "Name");
    m_Des = cells.String(4, "Des");
    for (int star = 0; star < StarGrades; ++star) {
        const std::string property = "Star" + std::to_string(star) + "Value";
        // Star 0 comes from column 5 and star 5 from column 10.
        m_StarValue[static_cast<std::size_t>(star)] =
            cells.Read(static_cast<std::size_t>(5 + star), property, &DataTableExtension::ParseList_float);
    }
    return true;
}

}  // namespace GF
