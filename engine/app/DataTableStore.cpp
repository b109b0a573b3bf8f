/*
 * Holds the data tables, one per pair of row type and table name, and fills them from text.
 * ReadData fetches the text through the reader and hands it to ReadDataFromText, which lets the
 * table parse itself. A load ends in one report, success or failure, delivered to the listeners
 * before the call returns.
 */
#include "engine/app/DataTableStore.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace engine {

namespace {

std::optional<std::string> ReadFromPlatform(std::string_view assetName)
{
    if (!Platform::hasCurrent()) {
        return std::nullopt;
    }
    return Platform::current().readContentText(assetName);
}

}  // namespace

// An empty reader is replaced by the platform one, so m_reader can be called without a test.
DataTableStore::DataTableStore(AssetReader reader, const DataRowRegistry& registry)
    : m_reader(reader ? std::move(reader) : AssetReader(ReadFromPlatform)), m_registry(registry)
{
}

int DataTableStore::AddLoadSuccessListener(SuccessListener listener)
{
    // Both lists draw on the same counter, so a handle belongs to one listener only and
    // RemoveListener can search both lists with it.
    m_successListeners.emplace_back(m_nextHandle, std::move(listener));
    return m_nextHandle++;
}

int DataTableStore::AddLoadFailureListener(FailureListener listener)
{
    m_failureListeners.emplace_back(m_nextHandle, std::move(listener));
    return m_nextHandle++;
}

void DataTableStore::RemoveListener(int handle)
{
    std::erase_if(m_successListeners, [handle](const auto& entry) { return entry.first == handle; });
    std::erase_if(m_failureListeners, [handle](const auto& entry) { return entry.first == handle; });
}

DataTableBase* DataTableStore::CreateDataTable(const DataRowRegistry::RowType& rowType, std::string_view name)
{
    return Insert(rowType.createTable(std::string(name)));
}

DataTableBase* DataTableStore::Insert(std::unique_ptr<DataTableBase> table)
{
    // The key is built while the table is still at hand; the pointer below is likewise taken
    // before ownership moves into the map.
    Key key{table->RowType(), table->Name()};
    if (m_tables.contains(key)) {
        Log::error("data table " + table->RowTypeName() + (table->Name().empty() ? "" : "." + table->Name()) +
                   " exists already");
        // The refused table is destroyed on return, and the existing one stays as it was.
        return nullptr;
    }
    DataTableBase* raw = table.get();
    m_tables.emplace(std::move(key), std::move(table));
    return raw;
}

DataTableBase* DataTableStore::GetDataTable(std::type_index rowType, std::string_view name) const
{
    const auto it = m_tables.find(Key{rowType, std::string(name)});
    return it == m_tables.end() ? nullptr : it->second.get();
}

bool DataTableStore::HasDataTable(std::type_index rowType, std::string_view name) const
{
    return GetDataTable(rowType, name) != nullptr;
}

bool DataTableStore::DestroyDataTable(std::type_index rowType, std::string_view name)
{
    // Destroys the table with its rows, so pointers to either must not be used afterwards. False
    // means there was no such table.
    return m_tables.erase(Key{rowType, std::string(name)}) > 0;
}

std::vector<DataTableBase*> DataTableStore::GetAllDataTables() const
{
    std::vector<DataTableBase*> tables;
    for (const auto& [key, table] : m_tables) {
        tables.push_back(table.get());
    }
    return tables;
}

void DataTableStore::ReadData(DataTableBase& table, std::string_view assetName, int /*priority*/, void* userData)
{
    const std::optional<std::string> text = m_reader(assetName);
    // When the text cannot be read the table keeps its rows, whereas a parse error empties it.
    if (!text) {
        ReportLoadFailure(assetName, std::string(assetName) + ": cannot read the table file", userData);
        return;
    }
    ReadDataFromText(table, *text, assetName, userData);
}

void DataTableStore::ReadDataFromText(DataTableBase& table, std::string_view text, std::string_view assetName,
                                      void* userData)
{
    if (const std::optional<std::string> error = table.ParseText(text, assetName, userData)) {
        ReportLoadFailure(assetName, *error, userData);
        return;
    }
    ReportLoadSuccess(assetName, userData);
}

void DataTableStore::ReportLoadSuccess(std::string_view assetName, void* userData)
{
    // A copy, so a listener may unsubscribe while it is being called.
    const auto listeners = m_successListeners;
    // Since the copy is walked, a listener removed during this round is still called in it, and
    // one added now waits for the next load.
    for (const auto& [handle, listener] : listeners) {
        listener(assetName, userData);
    }
}

void DataTableStore::ReportLoadFailure(std::string_view assetName, std::string_view errorMessage, void* userData)
{
    // Made visible: a failed table otherwise only shows as a loading screen that never ends.
    Log::error(errorMessage);
    const auto listeners = m_failureListeners;
    for (const auto& [handle, listener] : listeners) {
        listener(assetName, errorMessage, userData);
    }
}

}  // namespace engine
