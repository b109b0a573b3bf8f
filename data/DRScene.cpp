/*
 * Takes the id and the asset name from columns 1 and 3 of a table line.
 */
#include "data/DRScene.h"

#include "data/DataRowCells.h"

namespace GF {

bool DRScene::ParseDataRow(std::string_view dataRowString, void* /*userData*/)
{
    const DataRowCells cells(dataRowString);
    m_Id = cells.Int(1, "Id");
    m_AssetName = cells.String(3, "AssetName");
    return true;
}

}  // namespace GF
