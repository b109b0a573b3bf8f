/*
 * Makes a Platform with a manual clock current for this object's lifetime, then reinstates
 * whichever was current before, possibly none. Scopes must nest, ending in reverse order of
 * creation.
 */
#include "engine/platform/ScopedPlatform.h"

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// Seed 0 counts as unset, so asking for 0 gives the same random sequence as 1.
PlatformSettings withTestDefaults(PlatformSettings settings) {
    if (settings.seed == 0) {
        settings.seed = 1;
    }
    return settings;
}

}  // namespace

ScopedPlatform::ScopedPlatform(PlatformSettings s)
    : m_platform(withTestDefaults(std::move(s))), m_previous(Platform::currentOrNull()) {
    m_platform.setClock(std::make_unique<ManualClock>(startTime()));
    Platform::setCurrent(&m_platform);
}

ScopedPlatform::~ScopedPlatform() { Platform::setCurrent(m_previous); }

Platform& ScopedPlatform::operator*() { return m_platform; }

Platform* ScopedPlatform::operator->() { return &m_platform; }

// The type is checked on each call because setClock accepts any WallClock.
ManualClock& ScopedPlatform::clock() {
    auto* manual = dynamic_cast<ManualClock*>(&m_platform.clock());
    if (manual == nullptr) {
        throw std::logic_error("the scoped platform's clock was replaced by one that is not a ManualClock");
    }
    return *manual;
}

DateTime ScopedPlatform::startTime() { return DateTime{2026, 1, 1, 12, 0, 0, 0}; }

}  // namespace engine
