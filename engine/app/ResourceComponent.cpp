/*
 * Turns a request into a callback on a later update, checking once whether the bundle folder
 * exists; a missing folder is logged and still counts as initialized.
 */
#include "engine/app/ResourceComponent.h"

#include "engine/core/AssetBundleManager.h"
#include "engine/platform/Log.h"

#include <filesystem>

namespace engine {

void ResourceComponent::InitResources(std::function<void()> onComplete)
{
    m_pending = std::move(onComplete);
    m_requested = true;
}

void ResourceComponent::update()
{
    if (!m_requested) return;
    m_requested = false;
    if (!m_initialized) {
        const auto& root = AssetBundleManager::current().root();
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) Log::warning("resource system: no bundle folder " + root.string());
        m_initialized = true;
    }
    // Emptied before the call, so a callback that calls InitResources again keeps its new request.
    auto done = std::move(m_pending);
    m_pending = nullptr;
    if (done) done();
}

}  // namespace engine
