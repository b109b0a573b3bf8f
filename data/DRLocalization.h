#pragma once

#include "engine/app/DataRow.h"

#include <string>

namespace GF {

// Row of the "Localization" table: one text in the three languages. A line break is written
// as backslash n and replaced by the lookup.
class DRLocalization final : public engine::DataRow {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& ChineseSimplified() const { return m_ChineseSimplified; }
    const std::string& ChineseTraditional() const { return m_ChineseTraditional; }
    const std::string& English() const { return m_English; }

    // The stored text with each backslash-n pair turned into a line break.
    static std::string WithLineBreaks(std::string_view text);

private:
    int m_Id = 0;
    std::string m_ChineseSimplified;
    std::string m_ChineseTraditional;
    std::string m_English;
};

}  // namespace GF
