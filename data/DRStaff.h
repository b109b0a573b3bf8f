#pragma once

#include "data/StaffBuff.h"
#include "engine/app/DataRow.h"

#include <array>
#include <string>
#include <vector>

namespace GF {

// Row of the "Staff" table: a kind of staff with its models and a buff pool per star grade.
class DRStaff final : public engine::DataRow {
public:
    static constexpr int StarGrades = 6;

    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& Type() const { return m_Type; }
    // Model names "model_sex_...": the part between the first and second "_" is the sex.
    const std::vector<std::string>& Name() const { return m_Name; }
    const StaffBuff& Star0Property() const { return m_StarProperty[0]; }
    const StaffBuff& Star1Property() const { return m_StarProperty[1]; }
    const StaffBuff& Star2Property() const { return m_StarProperty[2]; }
    const StaffBuff& Star3Property() const { return m_StarProperty[3]; }
    const StaffBuff& Star4Property() const { return m_StarProperty[4]; }
    const StaffBuff& Star5Property() const { return m_StarProperty[5]; }
    // The pool of a star grade 0..5 (std::out_of_range otherwise).
    const StaffBuff& StarProperty(int star) const { return m_StarProperty.at(static_cast<std::size_t>(star)); }

private:
    int m_Id = 0;
    std::string m_Type;
    std::vector<std::string> m_Name;
    std::array<StaffBuff, StarGrades> m_StarProperty;
};

}  // namespace GF
