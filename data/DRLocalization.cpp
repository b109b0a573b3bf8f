/*
 * Reads a row's three texts from its table line and, separately, turns written line breaks into
 * real ones. Parsing leaves the backslash-n pairs in the stored texts.
 */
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

std::string DRLocalization::WithLineBreaks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds test keeps a lone backslash at the end of the text as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace GF
