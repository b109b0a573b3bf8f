#pragma once

#include "engine/platform/AnalyticsSink.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every member has an initialiser so designated initialisers may name any subset.
struct PlatformSettings {
    std::filesystem::path contentRoot{};
    std::filesystem::path dataFolder{};
    // Empty: in-memory. A relative name is taken inside dataFolder.
    std::filesystem::path prefsFile{};
    uint64_t seed = 0;
    // Empty: the system default, English.
    std::string language{};
    // Empty: events are kept in memory only. A relative name is taken inside dataFolder.
    std::filesystem::path analyticsFile{};
};

// Bundles the platform services; the Engine owns one and makes it current.
class Platform {
public:
    explicit Platform(PlatformSettings settings = {});
    ~Platform();  // stops being current if it was
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& current();  // std::logic_error if none is current
    static bool hasCurrent();
    static void setCurrent(Platform* platform);  // nullptr clears
    static Platform* currentOrNull();

    Prefs& prefs();
    WallClock& clock();
    void setClock(std::unique_ptr<WallClock> clock);  // nullptr: back to the system clock
    Random& random();
    AnalyticsSink& analytics();
    Device& device();
    const PlatformSettings& settings() const;

    const std::filesystem::path& contentRoot() const;
    const std::filesystem::path& dataFolder() const;

    // Reads a shipped text file under contentRoot by a relative path. Absolute paths and ".."
    // are rejected (nullopt, logged) so input can never reach outside the content folder.
    std::optional<std::string> readContentText(std::string_view relativePath) const;

private:
    PlatformSettings m_settings;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<WallClock> m_clock;
    Random m_random;
    AnalyticsSink m_analytics;
    Device m_device;
};

}  // namespace engine
