/*
 * Fills a map card row from one line of table text; Des and BuildingIcon go through the list
 * parser, and column 3 is not read.
 */
#include "data/DRMapUnlock.h"

#include "data/DataRowCells.h"

namespace GF {

bool DRMapUnlock::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_Name = cells.String(2, "Name");
    m_Des = cells.Read(4, "Des", &DataTableExtension::ParseList_string);
    m_StarUnlock = cells.Int(5, "StarUnlock");
    m_MapIcon = cells.String(6, "MapIcon");
    m_BuildingIcon = cells.Read(7, "BuildingIcon", &DataTableExtension::ParseList_string);
    return true;
}

}  // namespace GF
