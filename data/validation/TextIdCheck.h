#pragma once

#include "data/DRLocalization.h"
#include "data/validation/ContentProblems.h"
#include "engine/app/DataTable.h"

#include <string>
#include <string_view>

namespace GF {

// Checks that a localization id used by the content or the code names a row of the Localization
// table, and what the code expects of the texts themselves.
class TextIdCheck {
public:
    TextIdCheck(const engine::DataTable<DRLocalization>* table, ContentProblems& problems)
        : m_table(table), m_problems(problems)
    {
    }

    // Skipped when the Localization table itself did not load.
    void Require(std::string_view file, const std::string& location, std::string_view id) const;
    // Every text must be there in all three languages, with the same placeholders, each in its
    // own script, without stray blanks and with as many line breaks; every id the code shows by
    // number must have a row.
    void CheckRows(std::string_view file) const;

private:
    void CheckCodeTexts() const;
    void CheckPlaceholders(const DRLocalization& row) const;
    void CheckScripts(const DRLocalization& row) const;
    void CheckSpacesAndBreaks(const DRLocalization& row) const;
    void CheckOfflineNote() const;
    void Problem(int id, std::string message) const;

    const engine::DataTable<DRLocalization>* m_table;
    ContentProblems& m_problems;
};

}  // namespace GF
