#pragma once

#include "data/DefaultBuildingData.h"
#include "engine/app/DataRow.h"

#include <string>
#include <vector>

namespace GF {

// Row of the "Building" table: one facility of a map.
class DRBuilding final : public engine::DataRow {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& Name() const { return m_Name; }
    const std::vector<std::string>& Des() const { return m_Des; }
    int NeedStaff() const { return m_NeedStaff; }
    int DefaultLevel() const { return m_DefaultLevel; }
    int StarUnlock() const { return m_StarUnlock; }
    int Cost() const { return m_Cost; }
    const std::vector<int>& Property() const { return m_Property; }
    const DefaultBuildingData& Equipment() const { return m_Equipment; }
    // The facility model reorders these entries when it binds the building's equipment.
    DefaultBuildingData& Equipment() { return m_Equipment; }

private:
    int m_Id = 0;
    std::string m_Name;
    std::vector<std::string> m_Des;
    int m_NeedStaff = 0;
    int m_DefaultLevel = 0;
    int m_StarUnlock = 0;
    int m_Cost = 0;
    std::vector<int> m_Property;
    DefaultBuildingData m_Equipment;
};

}  // namespace GF
