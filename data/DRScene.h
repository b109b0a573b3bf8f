#pragma once

#include "engine/app/DataRow.h"

#include <string>

namespace GF {

// Row of the "Scene" table: the maps the game enters by scene id.
class DRScene final : public engine::DataRow {
public:
    int Id() const override { return m_Id; }
    bool ParseDataRow(std::string_view dataRowString, void* userData) override;

    const std::string& AssetName() const { return m_AssetName; }

private:
    int m_Id = 0;
    std::string m_AssetName;
};

}  // namespace GF
