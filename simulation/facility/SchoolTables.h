#pragma once

#include "engine/app/DataTable.h"
#include "framework/procedures/GameEntry.h"

#include <string_view>

namespace GF {

// Table lookups the school makes through the framework's data-table service.
struct SchoolTables {
    template <class Row>
    static const engine::DataTable<Row>* Table()
    {
        engine::DataTableComponent* service = GameEntry::DataTable.get();
        return service ? service->GetDataTable<Row>() : nullptr;
    }

    template <class Row>
    static const Row* ById(int id)
    {
        const engine::DataTable<Row>* table = Table<Row>();
        return table ? table->GetDataRow(id) : nullptr;
    }

    // The first row, by id 1, 2, ... up to the row count, whose Name is name.
    template <class Row>
    static const Row* ByName(std::string_view name)
    {
        const engine::DataTable<Row>* table = Table<Row>();
        if (!table) return nullptr;
        for (int id = 1; id <= table->Count(); ++id) {
            const Row* row = table->GetDataRow(id);
            if (row && row->Name() == name) return row;
        }
        return nullptr;
    }

    // A text of the localization table in the client's language; the id itself without a client.
    static std::string Text(std::string_view id);
};

}  // namespace GF
