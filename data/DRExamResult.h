#pragma once

#include "engine/app/DataRow.h"

#include <string>

namespace GF {

// Row of the "ExamResult" table: a rival school in the ranking list of its class.
class DRExamResult final : public engine::DataRow {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& Photo() const { return m_Photo; }
    const std::string& Name() const { return m_Name; }
    int Score() const { return m_Score; }
    int Type() const { return m_Type; }

private:
    int m_Id = 0;
    std::string m_Photo;
    std::string m_Name;
    int m_Score = 0;
    int m_Type = 0;
};

}  // namespace GF
