/*
 * Turns the text of data table cells into typed values and starts the loading of whole tables. A
 * compound cell is cut by Split at its separators, ParseInt or ParseFloat reads the numeric
 * pieces, and Malformed throws on the first bad one, so a caller gets a complete value or an
 * exception. Split and the trim helpers return views into the caller's text, which must outlive
 * them. LoadDataTable builds a row class name from the table name and looks it up in the store's
 * registry, so the row classes have to be registered before that lookup.
 */
#include "data/DataTableExtension.h"

#include "data/DRBuilding.h"
#include "data/DREquipment.h"
#include "data/DRExamResult.h"
#include "data/DRLocalization.h"
#include "data/DRMap1BigTask.h"
#include "data/DRMap1Task.h"
#include "data/DRMap2BigTask.h"
#include "data/DRMap2Task.h"
#include "data/DRMap3BigTask.h"
#include "data/DRMap3Task.h"
#include "data/DRMapUnlock.h"
#include "data/DRScene.h"
#include "data/DRStaff.h"
#include "data/DRStaffBuff.h"
#include "engine/app/DataRowRegistry.h"
#include "engine/app/DataTableStore.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace GF {

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr int kLoadPriority = 100;

std::string_view TrimBlanks(std::string_view value)
{
    const std::size_t first = value.find_first_not_of(kBlanks);
    // A value of blanks alone becomes empty, which the number parsers then refuse.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = value.find_last_not_of(kBlanks);
    return value.substr(first, last - first + 1);
}

// Strips every quote at both ends, not just one pair; quotes inside the cell stay.
std::string_view TrimQuotes(std::string_view cell)
{
    const std::size_t first = cell.find_first_not_of(DataTableExtension::DataTrimSeparators);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = cell.find_last_not_of(DataTableExtension::DataTrimSeparators);
    return cell.substr(first, last - first + 1);
}

// from_chars takes no leading "+", which the invariant number rules allow.
std::string_view DropPlusSign(std::string_view number)
{
    // The plus goes only when no second sign follows: "+5" becomes "5", while "+-5" stays whole so
    // that from_chars rejects it instead of reading -5.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-' && number[1] != '+') {
        number.remove_prefix(1);
    }
    return number;
}

// Quotes the value in the message, so an empty cell or stray blanks can be seen there.
[[noreturn]] void Malformed(std::string_view what, std::string_view value)
{
    throw std::invalid_argument(std::string(what) + " \"" + std::string(value) + "\"");
}

}  // namespace

// Returns one item more than there are separators: "a##b" gives "a", "" and "b", and an empty
// value gives one empty item, never an empty list.
std::vector<std::string_view> DataTableExtension::Split(std::string_view value, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = value.find(separator, pos);
        if (end == std::string_view::npos) {
            parts.push_back(value.substr(pos));
            return parts;
        }
        parts.push_back(value.substr(pos, end - pos));
        // When the separator is the last character, pos equals the size here; substr accepts that
        // and yields the empty last item.
        pos = end + 1;
    }
}

std::vector<std::string_view> DataTableExtension::SplitDataRow(std::string_view dataRowString)
{
    // The line is cut before quotes are trimmed, so a TAB between quotes still separates two
    // cells.
    std::vector<std::string_view> cells = Split(dataRowString, DataSplitSeparators.front());
    for (std::string_view& cell : cells) {
        cell = TrimQuotes(cell);
    }
    return cells;
}

int DataTableExtension::ParseInt(std::string_view value)
{
    const std::string_view number = DropPlusSign(TrimBlanks(value));
    int result = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), result);
    // Checking end refuses trailing text such as "12x". An overflowing number still has end moved
    // past its digits, so it passes this test and gets the range message below.
    if (number.empty() || ec == std::errc::invalid_argument || end != number.data() + number.size()) {
        Malformed("not an integer:", value);
    }
    if (ec == std::errc::result_out_of_range) {
        Malformed("integer out of range:", value);
    }
    return result;
}

float DataTableExtension::ParseFloat(std::string_view value)
{
    const std::string_view number = DropPlusSign(TrimBlanks(value));
    float result = 0.f;
    const auto [end, ec] =
        std::from_chars(number.data(), number.data() + number.size(), result, std::chars_format::general);
    if (number.empty() || ec == std::errc::invalid_argument || end != number.data() + number.size()) {
        Malformed("not a number:", value);
    }
    // from_chars also accepts "inf" and "nan" as floats; isfinite turns them away.
    if (ec == std::errc::result_out_of_range || !std::isfinite(result)) {
        Malformed("number out of range:", value);
    }
    return result;
}

// Blanks are kept, unlike in the number parsers.
std::string DataTableExtension::ParseString(std::string_view value)
{
    return std::string(value);
}

// Walks the bytes one encoded character at a time and counts characters, not bytes: for the bytes
// 61 C3 A9 FF the result is 3, though the bad byte is the fourth.
std::optional<std::size_t> DataTableExtension::InvalidUtf8At(std::string_view value)
{
    std::size_t character = 1;
    for (std::size_t i = 0; i < value.size(); ++character) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(value[at]); };
        const unsigned char lead = byte(i);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong two-byte forms, so they fall through to the final
        // else, as do stray continuation bytes and leads above F4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return character;
        }
        // Must come before the continuation loop, which would otherwise read past the end of a
        // sequence cut short.
        if (i + length > value.size()) {
            return character;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) {
                return character;
            }
            // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82 and ends as
            // 0x20AC.
            code = (code << 6) | (byte(i + k) & 0x3Fu);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not text.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, ED A0 80 to 0xD800 and
        // F4 90 80 80 to 0x110000.
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return character;
        }
        i += length;
    }
    return std::nullopt;
}

// An empty cell throws, because Split hands ParseInt one empty item; so does a doubled or trailing
// '#'.
std::vector<int> DataTableExtension::ParseList_int(std::string_view value)
{
    std::vector<int> result;
    for (std::string_view item : Split(value, '#')) {
        result.push_back(ParseInt(item));
    }
    return result;
}

std::vector<float> DataTableExtension::ParseList_float(std::string_view value)
{
    std::vector<float> result;
    for (std::string_view item : Split(value, '#')) {
        result.push_back(ParseFloat(item));
    }
    return result;
}

// Items are copied untrimmed, and an empty cell gives a list with one empty string.
std::vector<std::string> DataTableExtension::ParseList_string(std::string_view value)
{
    std::vector<std::string> result;
    for (std::string_view item : Split(value, '#')) {
        result.emplace_back(item);
    }
    return result;
}

engine::Vector3 DataTableExtension::ParseVector3(std::string_view value)
{
    const std::vector<std::string_view> parts = Split(value, ',');
    if (parts.size() < 3) {
        Malformed("not three numbers x,y,z:", value);
    }
    // Blanks around each number are accepted, so "1, 2, 3" reads the same as "1,2,3".
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

std::vector<engine::Vector3> DataTableExtension::ParseList_Vector3(std::string_view value)
{
    std::vector<engine::Vector3> result;
    // Without this an empty cell would reach ParseVector3 as one empty item and throw; here it
    // means no positions.
    if (value.empty()) {
        return result;
    }
    for (std::string_view item : Split(value, '#')) {
        result.push_back(ParseVector3(item));
    }
    return result;
}

// '#' parts the levels, '+' the properties of a level and ':' the id from its value:
// "1:10+2:5#1:20" gives two levels, the first with two properties and the second with one.
EquipmentPropertyData DataTableExtension::ParseEquipmentPropertyData(std::string_view value)
{
    EquipmentPropertyData result;
    for (std::string_view level : Split(value, '#')) {
        // The reference stays valid while this level is filled, since Propertys grows again only
        // on the next pass.
        PropertyData& levelData = result.Propertys.emplace_back();
        for (std::string_view entry : Split(level, '+')) {
            const std::vector<std::string_view> pair = Split(entry, ':');
            if (pair.size() != 2) {
                Malformed("not a property id:value:", entry);
            }
            levelData.LevelDatas.emplace_back(ParseInt(pair[0]), ParseInt(pair[1]));
        }
    }
    return result;
}

// "Desk+0+1#Lamp+2+3" gives two entries; the name is taken as it stands, the index and level must
// be integers.
DefaultBuildingData DataTableExtension::ParseDefaultBuildingData(std::string_view value)
{
    DefaultBuildingData result;
    for (std::string_view entry : Split(value, '#')) {
        const std::vector<std::string_view> parts = Split(entry, '+');
        if (parts.size() < 3) {
            Malformed("not an equipment name+index+level:", entry);
        }
        result.Equipments.emplace_back(std::string(parts[0]), ParseInt(parts[1]), ParseInt(parts[2]));
    }
    return result;
}

// "4+7+9#2" gives the ids 4, 7 and 9 with a count of 2; the count is not compared with the number
// of ids.
StaffBuff DataTableExtension::ParseStaffBuff(std::string_view value)
{
    const std::vector<std::string_view> parts = Split(value, '#');
    if (parts.size() < 2) {
        Malformed("not a buff pool ids#count:", value);
    }
    StaffBuff result;
    for (std::string_view id : Split(parts[0], '+')) {
        result.BuffsId.push_back(ParseInt(id));
    }
    result.BuffCount = ParseInt(parts[1]);
    return result;
}

void DataTableExtension::RegisterDataRows(engine::DataRowRegistry& registry)
{
    // These keys must match the names LoadDataTable builds from the same prefix, or a table of
    // that class is never started.
    const std::string prefix(DataRowClassPrefixName);
    registry.Register<DRScene>(prefix + "Scene");
    registry.Register<DRBuilding>(prefix + "Building");
    registry.Register<DREquipment>(prefix + "Equipment");
    registry.Register<DRStaff>(prefix + "Staff");
    registry.Register<DRMapUnlock>(prefix + "MapUnlock");
    registry.Register<DRStaffBuff>(prefix + "StaffBuff");
    registry.Register<DRMap1Task>(prefix + "Map1Task");
    registry.Register<DRMap2Task>(prefix + "Map2Task");
    registry.Register<DRMap3Task>(prefix + "Map3Task");
    registry.Register<DRExamResult>(prefix + "ExamResult");
    registry.Register<DRLocalization>(prefix + "Localization");
    registry.Register<DRMap1BigTask>(prefix + "Map1BigTask");
    registry.Register<DRMap2BigTask>(prefix + "Map2BigTask");
    registry.Register<DRMap3BigTask>(prefix + "Map3BigTask");
}

void DataTableExtension::LoadDataTable(engine::DataTableStore& dataTableComponent, std::string_view dataTableName,
                                       std::string_view dataTableAssetName, void* userData)
{
    if (dataTableName.empty()) {
        return;
    }
    const std::vector<std::string_view> nameParts = Split(dataTableName, '_');
    if (nameParts.size() > 2) {
        return;
    }
    // The game's row classes are registered here rather than from static initialisers, which a
    // static library would drop.
    if (&dataTableComponent.Registry() == &engine::DataRowRegistry::Instance()) {
        RegisterDataRows(engine::DataRowRegistry::Instance());
    }
    // "Building_Map2" gives the class name "GF.DRBuilding" and the table name "Map2"; plain
    // "Building" leaves the table name empty.
    const std::string rowTypeName = std::string(DataRowClassPrefixName) + std::string(nameParts[0]);
    const engine::DataRowRegistry::RowType* rowType = dataTableComponent.Registry().Find(rowTypeName);
    if (rowType == nullptr) {
        return;
    }
    const std::string_view tableName = nameParts.size() == 2 ? nameParts[1] : std::string_view{};
    engine::DataTableBase* table = dataTableComponent.CreateDataTable(*rowType, tableName);
    // Unlike the silent returns above, a table that cannot be created is reported to the store,
    // with userData passed along as for a normal load.
    if (table == nullptr) {
        dataTableComponent.ReportLoadFailure(dataTableAssetName,
                                             std::string(dataTableAssetName) + ": table " + rowTypeName +
                                                 " was loaded before",
                                             userData);
        return;
    }
    dataTableComponent.ReadData(*table, dataTableAssetName, kLoadPriority, userData);
}

}  // namespace GF
