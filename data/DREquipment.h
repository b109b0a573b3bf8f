#pragma once

#include "data/EquipmentPropertyData.h"
#include "engine/app/DataRow.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace GF {

// Row of the "Equipment" table: one kind of station with its levels, prices and properties.
class DREquipment final : public engine::DataRow {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& Name() const { return m_Name; }
    int Level() const { return m_Level; }
    const std::vector<std::string>& Des() const { return m_Des; }
    const std::vector<engine::Vector3>& StudentPos() const { return m_StudentPos; }
    const std::vector<engine::Vector3>& StudentRotate() const { return m_StudentRotate; }
    const std::vector<std::string>& StudentAnim() const { return m_StudentAnim; }
    const engine::Vector3& StaffPos() const { return m_StaffPos; }
    const engine::Vector3& StaffRotate() const { return m_StaffRotate; }
    const std::vector<std::string>& DefaultAnim() const { return m_DefaultAnim; }
    // "0" when the equipment works without staff.
    const std::string& StaffId() const { return m_StaffId; }
    const std::string& InteractOne() const { return m_InteractOne; }
    const std::vector<std::string>& InteractAll() const { return m_InteractAll; }
    const std::string& Dependency() const { return m_Dependency; }
    const std::vector<int>& PropertyId() const { return m_PropertyId; }
    const std::vector<int>& CountID() const { return m_CountID; }
    // Entry k, "type!value", is the price of going from level k to k + 1.
    const std::vector<std::string>& Cost() const { return m_Cost; }
    // Propertys[k] holds level k + 1; their count is the highest level.
    const EquipmentPropertyData& LevelProperty() const { return m_LevelProperty; }

private:
    int m_Id = 0;
    std::string m_Name;
    int m_Level = 0;
    std::vector<std::string> m_Des;
    std::vector<engine::Vector3> m_StudentPos;
    std::vector<engine::Vector3> m_StudentRotate;
    std::vector<std::string> m_StudentAnim;
    engine::Vector3 m_StaffPos;
    engine::Vector3 m_StaffRotate;
    std::vector<std::string> m_DefaultAnim;
    std::string m_StaffId;
    std::string m_InteractOne;
    std::vector<std::string> m_InteractAll;
    std::string m_Dependency;
    std::vector<int> m_PropertyId;
    std::vector<int> m_CountID;
    std::vector<std::string> m_Cost;
    EquipmentPropertyData m_LevelProperty;
};

}  // namespace GF
