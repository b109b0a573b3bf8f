#pragma once

#include "engine/app/DataRow.h"

#include <array>
#include <string>
#include <vector>

namespace GF {

// Row of the "StaffBuff" table: a buff and its value range (percent, min#max) per star grade.
class DRStaffBuff final : public engine::DataRow {
public:
    static constexpr int StarGrades = 6;

    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& Name() const { return m_Name; }
    const std::string& Des() const { return m_Des; }
    const std::vector<float>& Star0Value() const { return m_StarValue[0]; }
    const std::vector<float>& Star1Value() const { return m_StarValue[1]; }
    const std::vector<float>& Star2Value() const { return m_StarValue[2]; }
    const std::vector<float>& Star3Value() const { return m_StarValue[3]; }
    const std::vector<float>& Star4Value() const { return m_StarValue[4]; }
    const std::vector<float>& Star5Value() const { return m_StarValue[5]; }
    // The range of a star grade 0..5 (std::out_of_range otherwise).
    const std::vector<float>& StarValue(int star) const { return m_StarValue.at(static_cast<std::size_t>(star)); }

private:
    int m_Id = 0;
    std::string m_Name;
    std::string m_Des;
    std::array<std::vector<float>, StarGrades> m_StarValue;
};

}  // namespace GF
