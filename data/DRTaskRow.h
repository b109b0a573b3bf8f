#pragma once

#include "engine/app/DataRow.h"

#include <string>

namespace GF {

// The columns shared by the six task tables; each table has its own row class on top.
class DRTaskRow : public engine::DataRow {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& Des1() const { return m_Des1; }
    const std::string& Des2() const { return m_Des2; }
    int TaskType() const { return m_TaskType; }
    const std::string& Target() const { return m_Target; }
    int Level() const { return m_Level; }
    int Number() const { return m_Number; }
    int RewardType() const { return m_RewardType; }
    int RewardValue() const { return m_RewardValue; }
    const std::string& Eid() const { return m_Eid; }

private:
    int m_Id = 0;
    std::string m_Des1;
    std::string m_Des2;
    int m_TaskType = 0;
    std::string m_Target;
    int m_Level = 0;
    int m_Number = 0;
    int m_RewardType = 0;
    int m_RewardValue = 0;
    std::string m_Eid;
};

}  // namespace GF
