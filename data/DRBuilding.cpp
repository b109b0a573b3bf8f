/*
 * Fills a building row from one line of table text, taking each cell by its column number and
 * passing the column name along with it.
 */
#include "data/DRBuilding.h"

#include "data/DataRowCells.h"

namespace GF {

bool DRBuilding::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_Name = cells.String(2, "Name");
    // Column 3 is not read, so the numbers jump from 2 to 4.
    m_Des = cells.Read(4, "Des", &DataTableExtension::ParseList_string);
    m_NeedStaff = cells.Int(5, "NeedStaff");
    m_DefaultLevel = cells.Int(6, "DefaultLevel");
    m_StarUnlock = cells.Int(7, "StarUnlock");
    m_Cost = cells.Int(8, "Cost");
    m_Property = cells.Read(9, "Property", &DataTableExtension::ParseList_int);
    m_Equipment = cells.Read(10, "Equipment", &DataTableExtension::ParseDefaultBuildingData);
    return true;
}

}  // namespace GF
