#pragma once

#include "engine/app/DataTableStore.h"
#include "engine/core/Behaviour.h"

#include <string_view>

namespace engine {

// The data-table service: the store, with its load events raised on the event service
// (an EventComponent on the same object) as LoadDataTableSuccess / LoadDataTableFailure.
class DataTableComponent : public Behaviour {
public:
    DataTableStore& Store() { return m_store; }
    const DataTableStore& Store() const { return m_store; }

    template <class T>
    DataTable<T>* GetDataTable(std::string_view name = {}) const
    {
        return m_store.template GetDataTable<T>(name);
    }

protected:
    void awake() override;
    void onDestroy() override;

private:
    DataTableStore m_store;
    int m_successHandle = 0;
    int m_failureHandle = 0;
};

}  // namespace engine
