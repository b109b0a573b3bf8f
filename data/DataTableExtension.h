#pragma once

#include "data/DefaultBuildingData.h"
#include "data/EquipmentPropertyData.h"
#include "data/StaffBuff.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataTableStore;
class DataRowRegistry;
}  // namespace engine

namespace GF {

// What every data table shares: the cell separators, the cell codecs and the load entry point.
// A codec throws std::invalid_argument for a malformed cell; the row parse lets it through so
// the store fails the table.
class DataTableExtension {
public:
    static constexpr std::string_view DataRowClassPrefixName = "GF.DR";
    static constexpr std::string_view DataSplitSeparators = "\t";
    static constexpr std::string_view DataTrimSeparators = "\"";

    // Splits a row line at TAB (empty cells kept) and trims double quotes from both cell ends.
    static std::vector<std::string_view> SplitDataRow(std::string_view dataRowString);
    // Splits at every separator; empty items are kept.
    static std::vector<std::string_view> Split(std::string_view value, char separator);

    // Decimal integer; blanks around it are accepted, nothing else.
    static int ParseInt(std::string_view value);
    // Float with "." as decimal point; blanks around it are accepted, nothing else.
    static float ParseFloat(std::string_view value);
    static std::string ParseString(std::string_view value);
    // The 1-based character at which value stops being UTF-8; nullopt when it all is.
    static std::optional<std::size_t> InvalidUtf8At(std::string_view value);

    static std::vector<int> ParseList_int(std::string_view value);
    static std::vector<float> ParseList_float(std::string_view value);
    static std::vector<std::string> ParseList_string(std::string_view value);
    static engine::Vector3 ParseVector3(std::string_view value);
    static std::vector<engine::Vector3> ParseList_Vector3(std::string_view value);
    static EquipmentPropertyData ParseEquipmentPropertyData(std::string_view value);
    static DefaultBuildingData ParseDefaultBuildingData(std::string_view value);
    static StaffBuff ParseStaffBuff(std::string_view value);

    // Registers the fourteen row classes under "GF.DR" + table name (idempotent).
    static void RegisterDataRows(engine::DataRowRegistry& registry);

    // Starts loading a table: "Building" fills the GF::DRBuilding table, "Building_Map2" a
    // GF::DRBuilding table named Map2. A name that is empty, has more than one "_" or names no
    // row class starts nothing. The store raises its load event inside this call.
    static void LoadDataTable(engine::DataTableStore& dataTableComponent, std::string_view dataTableName,
                              std::string_view dataTableAssetName, void* userData);
};

}  // namespace GF
