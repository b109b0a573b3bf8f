/*
 * Turns one line of the equipment table into the typed members of a row. Cells are found by
 * position, so moving a column in the table means changing the numbers here. List, vector and
 * property cells go through the parsers of DataTableExtension.
 */
#include "data/DREquipment.h"

#include "data/DataRowCells.h"

namespace GF {

bool DREquipment::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    using X = DataTableExtension;
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_Name = cells.String(2, "Name");
    // Column 3 is skipped here.
    m_Level = cells.Int(4, "Level");
    m_Des = cells.Read(5, "Des", &X::ParseList_string);
    m_StudentPos = cells.Read(6, "StudentPos", &X::ParseList_Vector3);
    m_StudentRotate = cells.Read(7, "StudentRotate", &X::ParseList_Vector3);
    m_StudentAnim = cells.Read(8, "StudentAnim", &X::ParseList_string);
    m_StaffPos = cells.Read(9, "StaffPos", &X::ParseVector3);
    m_StaffRotate = cells.Read(10, "StaffRotate", &X::ParseVector3);
    m_DefaultAnim = cells.Read(11, "DefaultAnim", &X::ParseList_string);
    // Kept as text, since the value "0" marks equipment that works without staff.
    m_StaffId = cells.String(12, "StaffId");
    m_InteractOne = cells.String(13, "InteractOne");
    m_InteractAll = cells.Read(14, "InteractAll", &X::ParseList_string);
    m_Dependency = cells.String(15, "Dependency");
    m_PropertyId = cells.Read(16, "PropertyId", &X::ParseList_int);
    m_CountID = cells.Read(17, "CountID", &X::ParseList_int);
    // The prices stay as "type!value" strings; whoever needs one must split it.
    m_Cost = cells.Read(18, "Cost", &X::ParseList_string);
    m_LevelProperty = cells.Read(19, "LevelProperty", &X::ParseEquipmentPropertyData);
    return true;
}

}  // namespace GF
