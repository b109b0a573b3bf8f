/*
 * Holds one parsed map card and hands its values out read-only. Until ParseDataRow has run, the
 * numbers are 0 and the texts and lists are empty. The references returned point into the row and
 * live no longer than it does.
 */
#pragma once

#include "engine/app/DataRow.h"

#include <string>
#include <vector>

namespace GF {

// Row of the "MapUnlock" table: one card of the map guide.
class DRMapUnlock final : public engine::DataRow {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& Name() const { return m_Name; }
    const std::vector<std::string>& Des() const { return m_Des; }
    int StarUnlock() const { return m_StarUnlock; }
    const std::string& MapIcon() const { return m_MapIcon; }
    const std::vector<std::string>& BuildingIcon() const { return m_BuildingIcon; }

private:
    int m_Id = 0;
    std::string m_Name;
    std::vector<std::string> m_Des;
    int m_StarUnlock = 0;
    std::string m_MapIcon;
    std::vector<std::string> m_BuildingIcon;
};

}  // namespace GF
