/*
 * Fills a staff row from one line of table text, with one buff pool for each star grade.
 */
#include "data/DRStaff.h"

#include "data/DataRowCells.h"

namespace GF {

bool DRStaff::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_Type = cells.String(2, "Type");
    m_Name = cells.Read(3, "Name", &DataTableExtension::ParseList_string);
    for (int star = 0; star < StarGrades; ++star) {
        const std::string property = "Star" + std::to_string(star) + "Property";
        // The grade columns sit side by side: star 0 is read from column 5, star 5 from column 10.
        m_StarProperty[static_cast<std::size_t>(star)] =
            cells.Read(static_cast<std::size_t>(5 + star), property, &DataTableExtension::ParseStaffBuff);
    }
    return true;
}

}  // namespace GF
