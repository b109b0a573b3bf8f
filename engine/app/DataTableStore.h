#pragma once

#include "engine/app/DataRowRegistry.h"
#include "engine/app/DataTable.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// The data-table store of the application framework: one table per (row type, table name),
// filled from text assets.
//
// Loading is synchronous: ReadData reads the asset, fills the table and raises exactly one
// load event, success or failure, before it returns. A caller that must see the event therefore
// registers its listener and notes what it waits for before calling ReadData.
class DataTableStore {
public:
    // Returns the text of an asset by name, or nullopt when it cannot be read.
    using AssetReader = std::function<std::optional<std::string>(std::string_view assetName)>;
    using SuccessListener = std::function<void(std::string_view assetName, void* userData)>;
    using FailureListener =
        std::function<void(std::string_view assetName, std::string_view errorMessage, void* userData)>;

    // Without a reader, assets are read from the current platform's content folder.
    explicit DataTableStore(AssetReader reader = {}, const DataRowRegistry& registry = DataRowRegistry::Instance());

    const DataRowRegistry& Registry() const { return m_registry; }

    int AddLoadSuccessListener(SuccessListener listener);
    int AddLoadFailureListener(FailureListener listener);
    void RemoveListener(int handle);

    // nullptr (and an error logged) when the table exists already.
    DataTableBase* CreateDataTable(const DataRowRegistry::RowType& rowType, std::string_view name = {});
    template <class T>
    DataTable<T>* CreateDataTable(std::string_view name = {})
    {
        const DataRowRegistry::RowType* rowType = m_registry.Find(typeid(T));
        const std::string typeName = rowType ? rowType->name : std::string(typeid(T).name());
        auto table = std::make_unique<DataTable<T>>(typeName, std::string(name));
        return static_cast<DataTable<T>*>(Insert(std::move(table)));
    }

    DataTableBase* GetDataTable(std::type_index rowType, std::string_view name = {}) const;
    template <class T>
    DataTable<T>* GetDataTable(std::string_view name = {}) const
    {
        return static_cast<DataTable<T>*>(GetDataTable(typeid(T), name));
    }
    bool HasDataTable(std::type_index rowType, std::string_view name = {}) const;
    bool DestroyDataTable(std::type_index rowType, std::string_view name = {});
    std::vector<DataTableBase*> GetAllDataTables() const;

    // Fills the table from the asset and raises the success or failure event (see above).
    // Priority orders asynchronous loads; a synchronous store accepts it and has no use for it.
    void ReadData(DataTableBase& table, std::string_view assetName, int priority, void* userData);
    // Fills the table from text already in memory, with the same events.
    void ReadDataFromText(DataTableBase& table, std::string_view text, std::string_view assetName, void* userData);
    // Raises the failure event for a load that could not even start; the error is logged.
    void ReportLoadFailure(std::string_view assetName, std::string_view errorMessage, void* userData);

private:
    using Key = std::pair<std::type_index, std::string>;

    DataTableBase* Insert(std::unique_ptr<DataTableBase> table);
    void ReportLoadSuccess(std::string_view assetName, void* userData);

    AssetReader m_reader;
    const DataRowRegistry& m_registry;
    std::map<Key, std::unique_ptr<DataTableBase>> m_tables;
    std::vector<std::pair<int, SuccessListener>> m_successListeners;
    std::vector<std::pair<int, FailureListener>> m_failureListeners;
    int m_nextHandle = 1;
};

}  // namespace engine
