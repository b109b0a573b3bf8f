#pragma once

#include "data/DRLocalization.h"
#include "data/validation/ContentProblems.h"
#include "engine/app/DataTable.h"

#include <string>
#include <string_view>

namespace GF {

// Checks that a localization id used by the content names a row of the Localization table.
class TextIdCheck {
public:
    TextIdCheck(const engine::DataTable<DRLocalization>* table, ContentProblems& problems)
        : m_table(table), m_problems(problems)
    {
    }

    // Skipped when the Localization table itself did not load.
    void Require(std::string_view file, const std::string& location, std::string_view id) const;
    // Every text must be there in all three languages.
    void CheckRows(std::string_view file) const;

private:
    const engine::DataTable<DRLocalization>* m_table;
    ContentProblems& m_problems;
};

}  // namespace GF
