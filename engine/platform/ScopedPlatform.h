#pragma once

#include "engine/platform/ManualClock.h"
#include "engine/platform/Platform.h"

namespace engine {

// Test helper: a platform with in-memory prefs (unless the settings name a file), a ManualClock
// at 2026-01-01 12:00, seed 1 (unless the settings name another), memory-only analytics (unless
// the settings name a file), made current for its lifetime. The previous current platform
// comes back afterwards.
class ScopedPlatform {
public:
    explicit ScopedPlatform(PlatformSettings s = {});
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

    Platform& operator*();
    Platform* operator->();
    // The platform's clock; std::logic_error if a test replaced it with one that is not manual.
    ManualClock& clock();

    static DateTime startTime();

private:
    Platform m_platform;
    Platform* m_previous;
};

}  // namespace engine
