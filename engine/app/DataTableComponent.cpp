/*
 * Connects the table store to the event service: awake registers one listener for success and one
 * for failure, and both forward to the same lambda. The handles kept from there let onDestroy
 * remove them.
 */
#include "engine/app/DataTableComponent.h"

#include "engine/app/EventComponent.h"
#include "engine/core/GameObject.h"

namespace engine {

void DataTableComponent::awake()
{
    // The store is ours, so its listeners never outlive this component.
    auto fire = [this](std::string_view id, std::string_view asset, std::string_view error, void* userData) {
        // Looked up at each event, not in awake, so the event service may be added later; without
        // one the event is dropped.
        if (EventComponent* events = gameObject().getComponent<EventComponent>())
            events->Fire({std::string(id), std::string(asset), std::string(error), userData});
    };
    m_successHandle = m_store.AddLoadSuccessListener(
        [fire](std::string_view asset, void* userData) { fire(GameEventArgs::LoadDataTableSuccess, asset, {}, userData); });
    m_failureHandle = m_store.AddLoadFailureListener([fire](std::string_view asset, std::string_view error, void* userData) {
        fire(GameEventArgs::LoadDataTableFailure, asset, error, userData);
    });
}

void DataTableComponent::onDestroy()
{
    m_store.RemoveListener(m_successHandle);
    m_store.RemoveListener(m_failureHandle);
}

}  // namespace engine
