// Data tables: "<table name>\n<table text>". The name goes to LoadDataTable as start-up gives it
// ("Building", "Building_Map2"); the cells of the first lines also go through the cell codecs.
#include "FuzzInput.h"

#include "data/DataTableExtension.h"
#include "engine/app/DataRowRegistry.h"
#include "engine/app/DataTableStore.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using GF::DataTableExtension;
using fuzz::FuzzInput;

constexpr std::size_t kCodecLines = 32;

// A codec may refuse a cell only with std::invalid_argument; anything else escapes and is a finding.
template <class Codec>
void TryCodec(Codec codec, std::string_view cell)
{
    try {
        (void)codec(cell);
    } catch (const std::invalid_argument&) {
    }
}

void CheckInt(std::string_view cell)
{
    // A number read from a cell reads back the same from the text it is written as.
    try {
        const int value = DataTableExtension::ParseInt(cell);
        FuzzInput::Expect(DataTableExtension::ParseInt(std::to_string(value)) == value, "int round trip",
                          std::string(cell));
    } catch (const std::invalid_argument&) {
    }
}

void CheckFloat(std::string_view cell)
{
    try {
        const float value = DataTableExtension::ParseFloat(cell);
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value);
        FuzzInput::Expect(written.ec == std::errc{}, "float written", std::string(cell));
        FuzzInput::Expect(DataTableExtension::ParseFloat(std::string_view(text, written.ptr)) == value,
                          "float round trip", std::string(cell));
    } catch (const std::invalid_argument&) {
    }
}

using CellCheck = void (*)(std::string_view);

constexpr CellCheck kCellChecks[] = {
    &CheckInt,
    &CheckFloat,
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseString, cell); },
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseList_int, cell); },
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseList_float, cell); },
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseList_string, cell); },
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseVector3, cell); },
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseList_Vector3, cell); },
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseEquipmentPropertyData, cell); },
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseDefaultBuildingData, cell); },
    [](std::string_view cell) { TryCodec(&DataTableExtension::ParseStaffBuff, cell); },
};
constexpr std::size_t kCellCheckCount = sizeof kCellChecks / sizeof kCellChecks[0];

const engine::DataRowRegistry& Registry()
{
    static const engine::DataRowRegistry registry = [] {
        engine::DataRowRegistry r;
        DataTableExtension::RegisterDataRows(r);
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInput::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    // Each cell of the first lines goes through one codec, a different one from line to line:
    // a refused cell costs an exception, and every codec on every cell would leave little time
    // for anything else.
    const std::vector<std::string_view> lines = DataTableExtension::Split(input.Body(), '\n');
    for (std::size_t line = 0; line < lines.size() && line < kCodecLines; ++line) {
        const std::vector<std::string_view> cells = DataTableExtension::SplitDataRow(lines[line]);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            kCellChecks[(line + column) % kCellCheckCount](cells[column]);
        }
    }

    engine::DataTableStore store([&input](std::string_view) { return std::optional<std::string>(input.Body()); },
                                 Registry());
    int events = 0;
    store.AddLoadSuccessListener([&events](std::string_view, void*) { ++events; });
    store.AddLoadFailureListener([&events](std::string_view, std::string_view, void*) { ++events; });
    DataTableExtension::LoadDataTable(store, input.Header(), "fuzz.txt", nullptr);

    const std::vector<engine::DataTableBase*> tables = store.GetAllDataTables();
    FuzzInput::Expect(events == static_cast<int>(tables.size()), "one load event per table started");
    for (const engine::DataTableBase* table : tables) {
        for (engine::DataRow* row : table->GetAllDataRowsBase()) {
            FuzzInput::Expect(table->GetDataRowBase(row->Id()) == row, "every row found by its Id");
        }
    }
    return 0;
}
