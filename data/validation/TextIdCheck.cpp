#include "data/validation/TextIdCheck.h"

#include "data/DataTableExtension.h"

#include <stdexcept>

namespace GF {

void TextIdCheck::Require(std::string_view file, const std::string& location, std::string_view id) const
{
    if (m_table == nullptr) {
        return;
    }
    int number = 0;
    try {
        number = DataTableExtension::ParseInt(id);
    } catch (const std::invalid_argument&) {
        m_problems.Add(std::string(file), location, "\"" + std::string(id) + "\" is not a localization id");
        return;
    }
    if (!m_table->HasDataRow(number)) {
        m_problems.Add(std::string(file), location, "localization id " + std::string(id) + " has no Localization row");
    }
}

void TextIdCheck::CheckRows(std::string_view file) const
{
    if (m_table == nullptr) {
        return;
    }
    for (const DRLocalization* row : m_table->GetAllDataRows()) {
        const std::string location = "Id " + std::to_string(row->Id());
        if (row->ChineseSimplified().empty()) {
            m_problems.Add(std::string(file), location, "ChineseSimplified is empty");
        }
        if (row->ChineseTraditional().empty()) {
            m_problems.Add(std::string(file), location, "ChineseTraditional is empty");
        }
        if (row->English().empty()) {
            m_problems.Add(std::string(file), location, "English is empty");
        }
    }
}

}  // namespace GF
